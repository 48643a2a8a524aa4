// Solve it by hand: the method's five steps as tables of the core's sequences, each a button that
// plays its letters, and the row of the step that applies to the board now marked.
'use strict';

const kMethodSteps = 5;

// What step `step` does, as its table's caption says it.
function stepCaption(step) {
  const kept = step === 1 ? '' : step === 2 ? ', keeping position 1'
    : step === 3 ? ', keeping positions 1 and 2' : `, keeping positions 1 to ${step - 1}`;
  return `Step ${step}: bring the value wanted at position ${step} there${kept}`;
}

// The row of the step that applies to `state` against `target`: { step, from }, or null when the
// method has nothing to do (the board at the target) or cannot (`reachable` false, or a target
// whose values repeat); then `needs` says whether the line on what the method needs is shown.
function methodStepFor(state, target, reachable) {
  const distinct = new Set(target).size === target.length;
  if (!distinct || !reachable) return { row: null, needs: true };
  const step = target.findIndex((value, i) => state[i] !== value) + 1;
  if (step === 0 || step > kMethodSteps) return { row: null, needs: false };
  return { row: { step, from: state.indexOf(target[step - 1]) + 1 }, needs: false };
}

// The tables of the method, from the core's `sequences`; `play(letters)` plays a row's letters as
// one change of the player's own. mark(state, target, reachable) marks the row that applies now
// and shows or hides the line on what the method needs; goTo() brings the section into view.
function createMethod(sequences, play) {
  const [container, needs] = [element('method-steps'), element('method-needs')];
  const rows = new Map();  // "step from" to its row
  const tables = [];
  for (let step = 1; step <= kMethodSteps; step++) {
    const table = document.createElement('table');
    table.className = 'method-step';
    table.innerHTML = '<caption></caption><thead><tr><th scope="col">Where the value is</th>' +
      '<th scope="col">Sequence</th></tr></thead><tbody></tbody>';
    table.caption.textContent = stepCaption(step);
    for (const { from, letters } of sequences.filter((sequence) => sequence.step === step)) {
      const row = table.tBodies[0].insertRow();
      row.innerHTML = '<th scope="row"></th><td><button type="button" class="letters"></button></td>';
      row.cells[0].textContent = `From position ${from}`;
      const button = row.querySelector('button');
      button.textContent = letters;
      button.addEventListener('click', () => play(letters));
      rows.set(`${step} ${from}`, row);
    }
    tables.push(table);
  }
  container.replaceChildren(...tables);

  let marked = null;
  function mark(state, target, reachable) {
    const { row, needs: shown } = methodStepFor(state, target, reachable);
    if (marked) marked.removeAttribute('aria-current');
    marked = row ? rows.get(`${row.step} ${row.from}`) : null;
    if (marked) marked.setAttribute('aria-current', 'true');
    needs.hidden = !shown;
  }
  // Brings the section into view below the board, and the focus to its heading.
  function goTo() {
    const heading = element('method-heading');
    heading.focus({ preventScroll: true });
    const covered = element('stage').classList.contains('scrolls') ? 0 : element('stage').offsetHeight;
    window.scrollTo({ top: heading.getBoundingClientRect().top + scrollY - covered });
  }

  return { mark, goTo };
}
