// Your sequences: a text of the notation read by the core as it is typed, what it does (its
// letters, its effect as cycles of positions, its order and a picture), played as one change,
// and the player's own sequences kept by name on the device.
'use strict';

const kSequencesKey = 'mathieu12.sequences';
const kLongestName = 40;
const kLongestKeptName = 50;  // room for an imported name made unique with " (N)"
const kUnreadableSequences = 'The saved sequences could not be read; none are shown.';
const kSequencesNewer = 'Your sequences were kept by a newer version of the page: reload to use it.';

// The saved sequences in their kept form ({ name, text } each), or null when `kept` is not
// such a list.
function unpackSequences(kept) {
  if (!Array.isArray(kept)) return null;
  const names = new Set();
  for (const entry of kept) {
    if (entry === null || typeof entry !== 'object' || typeof entry.name !== 'string' || typeof entry.text !== 'string') return null;
    const name = entry.name.trim();
    if (name !== entry.name || name.length === 0 || name.length > kLongestKeptName || names.has(name)) return null;
    names.add(name);
  }
  return kept.map(({ name, text }) => ({ name, text }));
}

// The fault of a name as typed, '' for a good one.
function nameFault(name) {
  if (name.length === 0) return `A name has 1 to ${kLongestName} characters.`;
  return name.length > kLongestName ? `The name has ${name.length} characters, at most ${kLongestName}.` : '';
}

// The section; `play(letters)` plays letters as one change, `movesNow()` gives the
// moves since the start, `say(sentence)` says a sentence. readKept() gives the kept sequences
// back, add(entries) takes in more, all() gives them.
function createSequences(core, keeper, { play, movesNow, say }) {
  const elements = elementsOf({
    form: 'sequence-form', field: 'sequence', message: 'sequence-message', apply: 'apply-sequence', fromMoves: 'from-moves',
    what: 'sequence-what', letters: 'sequence-letters', count: 'sequence-count', effect: 'sequence-effect',
    order: 'sequence-order', picture: 'sequence-picture', saveForm: 'save-form', name: 'sequence-name',
    nameMessage: 'name-message', list: 'saved', none: 'saved-none' });
  let saved = [];

  // What the field's text stands for, shown under it, or its fault as the field's description.
  function read() {
    const sequence = core.readSequence(elements.field.value);
    elements.message.textContent = sequence.fault || '';
    elements.field.setAttribute('aria-invalid', sequence.fault ? 'true' : 'false');
    elements.what.hidden = Boolean(sequence.fault);
    if (!sequence.fault) showWhat(sequence.letters);
    return sequence;
  }

  function showWhat(letters) {
    const effect = core.effectOf(letters);
    elements.letters.textContent = foldedMoves(letters);
    elements.count.textContent = movesCount(letters.length);
    elements.effect.textContent = effect.text;
    elements.order.textContent = `Order ${effect.order}.`;
    const arrows = effect.destinations.map((to, from) => [from, to - 1]).filter(([from, to]) => from !== to);
    elements.picture.replaceChildren(rearrangementPicture(arrows, 'sequence-arrow', arrows.length === 0
      ? 'The sequence moves nothing.' : `The sequence takes the value at position ${arrowWords(arrows)}.`));
  }

  // Plays the letters of `text`, or says its fault.
  function playText(text, label) {
    const sequence = core.readSequence(text);
    if (sequence.fault) say(`${label}: ${sequence.fault}`);
    else if (sequence.letters === '') say('No move: the sequence stands for no moves.');
    else play(sequence.letters);
  }

  // Keeps the field's text under the name typed; a name kept already is replaced.
  function save() {
    const name = elements.name.value.trim();
    const fault = nameFault(name);
    elements.nameMessage.textContent = fault;
    elements.name.setAttribute('aria-invalid', fault ? 'true' : 'false');
    if (fault) {
      say(`Name: ${fault}`);
      return;
    }
    const sequence = read();
    if (sequence.fault) {
      say(`Sequence: ${sequence.fault}`);
      return;
    }
    const entry = { name, text: elements.field.value.trim() };
    const at = saved.findIndex((each) => each.name === name);
    if (at >= 0) saved[at] = entry;
    else saved.push(entry);
    keeper.write(kSequencesKey, saved);
    drawSaved();
    say(`${at >= 0 ? 'Replaced' : 'Saved'} ${name}: ${movesCount(sequence.letters.length)}.`);
  }

  function remove(name) {
    saved = saved.filter((each) => each.name !== name);
    keeper.write(kSequencesKey, saved);
    drawSaved();
    elements.name.focus();
    say(`Deleted ${name}.`);
  }

  // The list: each sequence's name, text, count of moves and effect, with its two buttons.
  function drawSaved() {
    elements.none.hidden = saved.length > 0;
    elements.list.replaceChildren(...saved.map(({ name, text }) => {
      const sequence = core.readSequence(text);
      const item = document.createElement('li');
      item.innerHTML = '<strong></strong>: <code class="letters"></code> <span></span> ' +
        '<button type="button"></button> <button type="button"></button>';
      const [named, written, what] = item.children;
      named.textContent = name;
      written.textContent = text;
      what.textContent = sequence.fault ? sequence.fault
        : `${movesCount(sequence.letters.length)}. ${core.effectOf(sequence.letters).text}`;
      const [apply, del] = item.querySelectorAll('button');
      apply.textContent = `Apply ${name}`;
      apply.addEventListener('click', () => playText(text, name));
      del.textContent = `Delete ${name}`;
      del.addEventListener('click', () => remove(name));
      return item;
    }));
  }

  const lettersOf = (text) => {
    const sequence = core.readSequence(text);
    return sequence.fault ? `!${text}` : sequence.letters;
  };

  // What taking in `entries` ({ name, text }) would do: each with the name it would be kept under
  // and its kind: 'new', 'renamed' (its name is kept with other letters: it becomes "NAME (2)",
  // the next free number) or 'same' (kept already).
  function planAdding(entries) {
    const names = new Set(saved.map((each) => each.name));
    return entries.map(({ name, text }) => {
      const kept = saved.find((each) => each.name === name);
      if (kept && lettersOf(kept.text) === lettersOf(text)) return { name, text, kind: 'same' };
      let free = name;
      for (let number = 2; names.has(free); number++) free = `${name} (${number})`;
      names.add(free);
      return { name: free, text, kind: kept ? 'renamed' : 'new' };
    });
  }

  // Keeps what planAdding planned.
  function add(planned) {
    saved.push(...planned.filter((each) => each.kind !== 'same').map(({ name, text }) => ({ name, text })));
    keeper.write(kSequencesKey, saved);
    drawSaved();
  }

  // Gives the kept sequences back; what to say of them, '' for nothing.
  function readKept() {
    const kept = keeper.read(kSequencesKey, unpackSequences);
    if (kept.value) saved = kept.value;
    drawSaved();
    return kept.newer ? kSequencesNewer : kept.bad ? kUnreadableSequences : '';
  }

  elements.field.addEventListener('input', read);
  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    read();  // Enter shows what the text does and plays nothing
  });
  elements.apply.addEventListener('click', () => playText(elements.field.value, 'Sequence'));
  elements.fromMoves.addEventListener('click', () => {
    elements.field.value = movesNow();
    read();
  });
  elements.saveForm.addEventListener('submit', (event) => {
    event.preventDefault();
    save();
  });
  read();
  return { readKept, planAdding, add, all: () => saved.map((each) => ({ ...each })) };
}
