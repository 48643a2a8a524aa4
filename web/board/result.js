// Your result: at the moment the player's own moves reach the target, a panel under the board
// with the result, the path the player took (the distance after each move, as a line plot and a
// table) against the shortest, and a way to share it.
'use strict';

const kPathWidth = 300;
const kPathHeight = 110;
const kPathMargin = 18;

// The distance after each of `moves` from the board they started at (move 0), by `distanceOf`
// and `applyLetters` of the core.
function pathDistances(core, start, moves) {
  const distances = [core.distanceOf(start)];
  let state = start;
  for (const letter of moves) {
    state = core.applyLetters(state, letter);
    distances.push(core.distanceOf(state));
  }
  return distances;
}

// Draws into `plot` the line of `distances` by move, and the shortest way, one move less each
// move from the start's distance, as a dashed line to compare with.
function drawPath(plot, distances) {
  const last = Math.max(1, distances.length - 1);
  const most = Math.max(1, ...distances);
  const x = (move) => kPathMargin + (move / last) * (kPathWidth - 2 * kPathMargin);
  const y = (distance) => kPathMargin / 2 + (1 - distance / most) * (kPathHeight - 1.5 * kPathMargin);
  const points = distances.map((distance, move) => `${x(move)},${y(distance)}`).join(' ');
  const label = (atX, atY, text, anchor = 'middle') => {
    const made = svgElement('text', { x: atX, y: atY, class: 'axis', 'text-anchor': anchor });
    made.textContent = text;
    return made;
  };
  plot.setAttribute('viewBox', `0 0 ${kPathWidth} ${kPathHeight}`);
  plot.replaceChildren(
    svgElement('line', { x1: x(0), y1: y(distances[0]), x2: x(Math.min(last, distances[0])), y2: y(0), class: 'shortest' }),
    svgElement('polyline', { points, class: 'path' }),
    label(x(0), kPathHeight - 2, '0'), label(x(last), kPathHeight - 2, String(distances.length - 1)),
    label(2, y(distances[0]) + 4, String(distances[0]), 'start'));
}

// The panel; `shareResult(solved)` shares.
function createResult(core, shareResult) {
  const elements = elementsOf({ panel: 'result', sentence: 'result-sentence', next: 'result-next', plot: 'path-plot',
                                table: 'path-table', share: 'share-this' });
  let solved = null;  // { start, moves, shortest, distances } of the result shown

  // Shows the result: `sentence`, the time to the next puzzle when `todaySolved`, and the path of
  // `moves` from `start` that reached the target, brought into view once drawn; true, since the
  // panel's height changes.
  function show(sentence, start, moves, todaySolved) {
    const distances = pathDistances(core, start, moves);
    solved = { start, moves, shortest: distances[0], distances };
    elements.sentence.textContent = sentence;
    elements.next.hidden = !todaySolved;
    drawPath(elements.plot, distances);
    elements.plot.setAttribute('aria-label', `Your path: the distance after each move, from ${distances[0]} at the start ` +
      `to 0 after move ${moves.length}; the dashed line is the shortest way, one move less each move. ` +
      'The table Your path gives the numbers.');
    elements.table.tBodies[0].replaceChildren(...distances.map((distance, move) => tableRow(move, distance)));
    elements.panel.hidden = false;
    requestAnimationFrame(reveal);  // once laid out
    return true;
  }

  // Scrolls the panel into view when it is not (the stage scrolls with the page when it is tall).
  function reveal() {
    const box = elements.panel.getBoundingClientRect();
    if (box.top < 0 || box.bottom > innerHeight) elements.panel.scrollIntoView({ block: 'nearest' });
  }

  // Hides the panel; true when it was shown.
  function hide() {
    const shown = !elements.panel.hidden;
    elements.panel.hidden = true;
    return shown;
  }

  elements.share.addEventListener('click', () => { if (solved) shareResult(solved); });
  return { show, hide };
}
