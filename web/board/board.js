// The visual page's starting point and its changes of the board: each change is drawn, announced
// with the distance it leaves, kept for undo and redo, written into the address and kept on the
// device. The parts it connects (tiles.js, distances.js, playback.js, address.js, keep.js,
// today.js, move_pictures.js, method.js, how_to_play.js, result.js, sequences.js, data.js, keys.js,
// stage.js) each own one concern; the program's core (core.js) decides every move and search.
'use strict';

(async function () {
  const kDefault = Array.from({ length: kStateLength }, (_, i) => i + 1);
  const kTravelShare = 0.9;  // of a playback step, at most, that a tile's travel takes
  const kGameKey = 'mathieu12.game';
  const kRecordKey = 'mathieu12.record';
  const kOpenedAddress = location.href.split('#')[0];  // the address a shared result gives
  // The address a shared result gives: none from a page opened as a file, useless to a friend.
  const servedAddress = () => (/^https?:$/.test(location.protocol) ? kOpenedAddress : '');
  const keeper = createKeeper();
  const core = await createCore();
  const today = createToday(core, keeper, kRecordKey, () => days.sayWaiting());
  const tiles = createTiles(element('board'), element('in-place'), core);
  const distances = createDistances(core, {
    distance: element('distance'), scrambleTo: element('scramble-to'), plot: element('plot'),
    table: element('distance-table'), total: element('distance-total'), where: element('plot-where'),
  });

  // The board as the player left it: its state, the moves since the attempt began and the
  // distance then, the target, and undo and redo (each entry a state, its moves and distance);
  // `day`, the date of the day's puzzle when the attempt is that day's, `past` the date of a past
  // day's puzzle played for practice, and `shown`, whether Solve showed a solution in this attempt.
  // `ownShowDistance` is the player's own choice of Show the distance, which a day's attempt turns
  // off and leaving it gives back.
  const page = { state: [...kDefault], moves: '', shortest: 0, target: [...kDefault], undo: [], redo: [], day: '', past: '',
                 shown: false, ownShowDistance: true };
  const playback = createPlayback(core, tiles, distances, {
    state: () => page.state,
    moves: () => page.moves,
    target: () => page.target,
    hinted() {
      if (page.day && today.noteHint(page.day)) keepGame();
    },
    solutionShown() {
      page.shown = true;
      if (page.day) today.noteSolutionShown(page.day);
      keepGame();
    },
    step: (state, moves, what, { sources, lead, briefly }) => change(state, moves, what, {
      sources, alongSolution: true, lead, briefly, travelMs: Math.min(kTravelMs, kTravelShare * Number(element('speed').value)) }),
    tell: (what) => announce(changeSentence(what, page.state, distances.distanceOf(page.state))),
  });
  const sameValues = (a, b) => a.every((value, i) => value === b[i]);
  // The target the address names: the one in effect, once one is given or differs from the default.
  const addressTarget = () => (element('target').value.trim() !== '' || !sameValues(page.target, kDefault) ? page.target : null);
  // The board now as an entry of undo or redo; `withTarget`, with its target too.
  const entryNow = (withTarget = false) => ({ state: page.state, moves: page.moves, shortest: page.shortest,
                                              ...(withTarget ? { target: page.target } : {}),
                                              ...(page.day ? { day: page.day } : {}), ...(page.past ? { past: page.past } : {}),
                                              ...(page.shown ? { shown: true } : {}) });
  const distanceShown = () => element('show-distance').checked;
  const method = createMethod(core.method(), applyLetters);
  const result = createResult(core, shareSolved);
  const sequences = createSequences(core, keeper, { play: playLetters, movesNow: () => page.moves, say });
  createData(today, sequences, keeper, say, forget);
  const days = createDayPlay(today, core, { page, entryNow, useTarget, begin, show, defaultTarget: kDefault });
  const howToPlay = createHowToPlay(keeper, days.parToday, method.goTo,
                                    (container) => drawMovePictures(container, tiles.sourcesOf, 'how-to-play-arrow'));
  const fitStage = createStage();

  // ---- Keeping the game on the device ----

  // Writes the whole game.
  function keepGame() {
    keeper.write(kGameKey, packGame({ ...entryNow(true), day: page.day, past: page.past, shown: page.shown, targetText: element('target').value,
                                      undo: page.undo, redo: page.redo, scrambleTo: element('scramble-to').value,
                                      speed: element('speed').value, showDistance: distanceShown(),
                                      ownShowDistance: page.ownShowDistance }));
    if (page.day) today.keepAttempt(page.day, { ...entryNow(), undo: page.undo });
    today.write();
  }

  // Says `sentence` (if any), then, once, that storage does not work when it failed, then `trail`.
  function say(sentence, trail = '') {
    const said = [sentence, storageNotice(), trail].filter(Boolean).join(' ');
    if (said) announce(said);
  }

  // Keeps the game and says `sentence` and `trail`, as say() does.
  function keepAndSay(sentence = '', trail = '') {
    keepGame();
    say(sentence, trail);
  }

  // The sentence that says, once, that storage does not work, also shown for good under the
  // board's controls; '' when there is nothing to say.
  function storageNotice() {
    const notice = keeper.notice();
    if (notice) element('not-kept').hidden = false;
    return notice;
  }

  // Makes `target` the target in effect, with `text` in its field.
  function useTarget(target, text = sameValues(target, kDefault) ? '' : target.join(' ')) {
    element('target').value = text;
    if (sameValues(target, page.target)) return;
    page.target = target;
    distances.setTarget(target);
  }

  // Takes `game` as the page's own, without showing it.
  function takeGame(game) {
    useTarget(game.target, game.targetText);
    Object.assign(page, { state: game.state, moves: game.moves, shortest: game.shortest, undo: game.undo, redo: game.redo,
                          day: game.day, past: game.past || '', shown: game.shown });
    element('show-distance').checked = game.showDistance;
    page.ownShowDistance = game.ownShowDistance === undefined ? game.showDistance : game.ownShowDistance;
    if ([...element('scramble-to').options].some((option) => option.value === game.scrambleTo)) {
      element('scramble-to').value = game.scrambleTo;
    }
    if ([...element('speed').options].some((option) => option.value === game.speed)) element('speed').value = game.speed;
  }

  // True when the address names `game`'s board and target, or nothing: then opening the page
  // gives back that game rather than a new attempt.
  function addressNames(game) {
    const fragment = readFragment();
    if (fragment.state === null) return fragment.target === null;
    const state = readState(fragment.state).values;
    const target = fragment.target === null ? kDefault : readState(fragment.target).values;
    return Boolean(state && target) && sameValues(state, game.state) && sameValues(target, game.target);
  }

  // Opens the page: the kept game as it was left, or the address's board as a new attempt (with
  // the kept game as its first undo), or the address's board alone when nothing is kept.
  function open() {
    const kept = keeper.read(kGameKey, unpackGame);
    const lead = [kept.newer ? kGameNewer : kept.bad ? kUnreadable : '', today.read(), sequences.readKept(), storageNotice()]
      .filter(Boolean).join(' ');
    if (kept.value && addressNames(kept.value)) {
      takeGame(kept.value);
      const what = page.day && page.day !== localDate() ? `The game you left, the puzzle of ${page.day}` : 'The game you left';
      show(page.state, page.moves, what, { keep: false, lead, opening: true, trail: today.waitingSentence(page.day) });
      return;
    }
    if (kept.value) takeGame(kept.value);
    readAddress('The board', { lead, keep: Boolean(kept.value) || readFragment().state !== null, opening: true });
    if (!kept.value) page.undo = [];
    setDisabled(element('undo'), page.undo.length === 0);
  }

  // Forgets the game (the record and the saved sequences stay) and starts the default board,
  // with nothing to undo or redo.
  function forget() {
    keeper.forget([kGameKey]);
    today.forgetAttempt();
    useTarget([...kDefault]);
    element('show-distance').checked = true;
    Object.assign(page, { shortest: 0, undo: [], redo: [], day: '', past: '', shown: false, ownShowDistance: true });
    show([...kDefault], '', 'The game is forgotten. The board', { adding: true, keep: false, opening: true });
  }


  // ---- Showing a change ----

  // Shows `state` with `moves` since the attempt began and announces `what` happened, with the
  // distance it leaves, then keeps the game unless `keep` is false. `own` marks a change of the
  // player's own, which can solve the puzzle; `alongSolution` a step of playback, which keeps the
  // solution, its travel within `travelMs`; `adding` a new start, which adds an entry to the
  // browser's history; `fromAddress` a board the address gave, which needs none; `opening` a
  // `what` that opens the page's story ("The game you left"), `briefly` a step said without the
  // board, and `said` gives, once the board is drawn, a sentence of its own for the usual one.
  function show(state, moves, what, { sources = null, own = false, alongSolution = false, adding = false, fromAddress = false,
                                      lead = '', keep = true, travelMs, opening = false, briefly = false, said = null, trail = '' } = {}) {
    const before = distances.distanceOf(page.state);
    page.state = state;
    page.moves = moves;
    tiles.draw(state, page.target, sources, travelMs);
    element('moves-made').textContent = foldedMoves(moves);
    const distance = distances.show(state, distanceShown());
    const reached = own && distance === 0 && before !== 0 && moves.length > 0;
    tiles.markSolved(reached && !page.shown);
    const reachedLead = reached ? solvedSentence(moves) : lead;
    method.mark(state, page.target, distance >= 0);
    // Your result shown or hidden changes the stage's height: it may no longer fit to stay on top.
    const resultShown = reached && !page.shown && result.show(reachedLead, core.startOf(state, moves), moves,
                                                             page.day === localDate() && today.solvedToday());
    if (resultShown || result.hide()) fitStage();
    const sentence = said ? said() : changeSentence(what, state, distance, { opening, briefly });
    const told = `${reachedLead ? reachedLead + ' ' : ''}${sentence}`;
    if (!alongSolution) playback.leave();
    if (!fromAddress) followInAddress(state, addressTarget(), adding);
    setDisabled(element('undo'), page.undo.length === 0);
    setDisabled(element('redo'), page.redo.length === 0);
    today.refresh();
    if (keep) keepAndSay(told, trail);
    else announce([told, trail].filter(Boolean).join(' '));
  }

  // What a change leaves, as its announcement says it: the distance's words, or the tiles in
  // place while the distance is not shown.
  const standingText = (distance) => (distanceShown() ? distanceText(distance) : element('in-place').textContent);

  // How a change is said: `what` happened (followed by a colon when it `opening`s the page's
  // story), where it leaves the board, then the board itself unless it is said `briefly`.
  const changeSentence = (what, state, distance, { opening = false, briefly = false } = {}) =>
    `${what}${opening ? ':' : ','} ${standingText(distance)}${briefly ? '.' : `: ${state.join(' ')}.`}`;

  // What the player's own change that reached the target says: solved (and today's puzzle solved,
  // the first time on its own date), unless Solve showed the way in this attempt.
  function solvedSentence(moves) {
    if (page.shown) return 'At the target, with the solution shown.';
    const solved = `Solved in ${movesCount(moves.length)}; the shortest was ${page.shortest}.`;
    if (page.past) return `${solved} Past days are not recorded.`;
    const daySaid = page.day ? today.noteSolved(page.day, moves.length, page.shortest) : '';
    return daySaid ? `${solved} ${daySaid}` : solved;
  }

  // A change that can be undone (`entry` is what undo brings back, the board now by default);
  // with `shortest`, the start of a new attempt.
  function change(state, moves, what, options = {}) {
    page.undo.push(options.entry || entryNow());
    if (page.undo.length > kUndoKept) page.undo.shift();
    page.redo = [];
    if (options.shortest !== undefined) startAttempt(options.shortest, options.day || '', options.past || '');
    show(state, moves, what, options);
  }

  // A new attempt, `shortest` moves from the target: the day's when `day` is its date, a past
  // day's when `past` is; leaving a day's attempt gives Show the distance the player's own choice.
  function startAttempt(shortest, day = '', past = '') {
    if ((page.day || page.past) && !day && !past) element('show-distance').checked = page.ownShowDistance;
    Object.assign(page, { shortest, day, past, shown: false });
  }

  // A new attempt from `state`: the moves start again, and the distance now is the shortest.
  function begin(state, what, options = {}) {
    change(state, '', what, { adding: true, shortest: distances.distanceOf(state), ...options });
  }

  function applyLetters(text) {
    const letters = text.replace(/[^LlRr]/g, '').toUpperCase();
    if (letters === '') announce('No move: the text has no L or R.');
    else playLetters(letters);
  }

  // Plays `letters` (L and R only) as one change of the player's own.
  function playLetters(letters) {
    change(core.applyLetters(page.state, letters), page.moves + letters, `After ${namedMoves(letters)}`,
           { sources: tiles.sourcesOf(letters), own: true });
  }

  // An entry with a target of its own brings that target back too.
  function undoOrRedo(from, to, what) {
    if (from.length === 0) return;
    const entry = from.pop();
    to.push(entryNow(Boolean(entry.target)));
    if (entry.target) useTarget(entry.target);
    Object.assign(page, { shortest: entry.shortest, day: entry.day || '', past: entry.past || '', shown: Boolean(entry.shown) });
    show(entry.state, entry.moves, what, { own: true });
  }
  const undo = () => undoOrRedo(page.undo, page.redo, 'After undo');
  const redo = () => undoOrRedo(page.redo, page.undo, 'After redo');

  // Scrambles to the distance chosen, or to any state the moves reach from the board.
  async function scramble() {
    const choice = element('scramble-to').value;
    if (choice !== 'any') {
      begin(distances.stateAtDistance(Number(choice)), `After scramble to ${movesCount(Number(choice))}`);
      return;
    }
    const reachable = await core.reachable(page.state);
    begin(reachable.stateAt(Math.floor(Math.random() * reachable.count)), 'After scramble');
  }

  // Shows or hides the distance; shown during the day's attempt, it counts as help.
  function showDistance() {
    if (distanceShown() && page.day) today.noteDistanceShown(page.day);
    const distance = distances.show(page.state, distanceShown());
    keepAndSay(distanceShown() ? `The distance is shown: ${distanceText(distance)}.` : 'The distance is not shown.');
  }

  // ---- How to play and Your result ----

  // Shares a result that `solved` holds (its start, moves and shortest): the day's result on the
  // day's attempt, else a challenge, with the address of its start where the page is served.
  function shareSolved({ start, moves, shortest }) {
    if (page.day) {
      today.share(servedAddress(), 'challenge-text', 'challenge-label');
      return;
    }
    const lines = [`mathieu12: solved in ${movesCount(moves.length)}; the shortest is ${shortest}. Can you do better?`];
    if (servedAddress()) lines.push(servedAddress() + fragmentOf(start, sameValues(page.target, kDefault) ? null : page.target));
    shareOrCopy(lines.join('\n'), 'challenge-text', 'challenge-label');
  }

  // ---- Fields and the target ----

  // The values in field `id` (an empty target field means the default target), or null after a
  // message beside it, also announced, that names the fault.
  function readField(id, label) {
    const text = element(id).value;
    const read = id === 'target' && text.trim() === '' ? { values: [...kDefault] } : readState(text);
    element(`${id}-message`).textContent = read.error || '';
    element(id).setAttribute('aria-invalid', read.error ? 'true' : 'false');
    if (read.error) announce(`${label}: ${read.error}`);
    return read.values || null;
  }

  // Makes `target` the target, and starts a new attempt against it.
  function takeTarget(target, what) {
    useTarget(target, element('target').value);
    startAttempt(distances.distanceOf(page.state));
    show(page.state, '', what, { adding: true, said: () => `${what} ${target.join(' ')}; ${boardFromTarget(page.shortest)}.` });
  }

  // Where the board, `distance` moves away, stands from a new target, in words that do not read
  // it as the board.
  function boardFromTarget(distance) {
    if (!distanceShown()) return `the board has ${element('in-place').textContent}`;
    return distance < 0 ? 'the board cannot reach it' : distance === 0 ? 'the board is at it' : `the board is ${movesCount(distance)} from it`;
  }

  // Takes the target in its field when it is new; false when the field is wrong.
  function readTarget() {
    const target = readField('target', 'Target');
    if (target && !sameValues(target, page.target)) takeTarget(target, 'New target');
    return Boolean(target);
  }

  function setState() {
    const values = readField('state', 'State');
    if (values) begin(values, 'After entering the state');
  }

  // ---- The address ----

  // Shows what the address holds: its state and target, as a new attempt after `lead`. A wrong
  // part keeps its message beside its field, is said, and the address is given the board's own.
  function readAddress(what, { lead = '', keep = true, opening = false } = {}) {
    const fragment = readFragment();
    const faults = [];
    const readPart = (id, label, text) => {
      element(id).value = text === null ? '' : text;
      const values = text === null ? null : readField(id, label);
      if (text !== null && !values) faults.push(`The address's ${label.toLowerCase()}: ${element(`${id}-message`).textContent}.`);
      return values;
    };
    const target = readPart('target', 'Target', fragment.target) || (fragment.target === null ? [...kDefault] : page.target);
    const state = readPart('state', 'State', fragment.state) || [...kDefault];
    const entry = entryNow(!sameValues(target, page.target));
    useTarget(target, element('target').value);
    begin(state, what, { fromAddress: true, lead: [lead, ...faults].filter(Boolean).join(' '), entry, keep, opening: true,
                         trail: opening ? today.waitingSentence('') : '' });
    if (faults.length > 0) followInAddress(page.state, addressTarget(), false);
  }

  const onSubmit = (id, action) => element(id).addEventListener('submit', (event) => {
    event.preventDefault();
    action();
  });
  const onClick = (id, action) => element(id).addEventListener('click', action);

  onClick('move-l', () => applyLetters('L'));
  onClick('move-r', () => applyLetters('R'));
  onClick('undo', undo);
  onClick('redo', redo);
  onClick('reset', () => begin([...kDefault], 'After reset'));
  onClick('scramble', scramble);
  onSubmit('moves-form', () => applyLetters(element('moves').value));
  onSubmit('state-form', setState);
  onSubmit('target-form', () => { if (readTarget()) playback.solve(); });
  element('target').addEventListener('change', readTarget);
  onClick('copy-link', () => copyOrSelect(location.href, 'link', 'link-label', 'The link is copied.', 'the address'));
  onClick('today', days.startToday);
  onSubmit('past-form', days.startPastDay);
  onClick('share-result', () => today.share(servedAddress()));
  element('show-distance').addEventListener('change', showDistance);
  for (const id of ['scramble-to', 'speed']) {
    element(id).addEventListener('change', () => keepAndSay());
  }
  listenForKeys({ move: applyLetters, undo, redo, paused: () => element('how-to-play').open });
  window.addEventListener('popstate', () => readAddress('The board from the address'));

  distances.setTarget(page.target);
  drawMovePictures(element('move-pictures'), tiles.sourcesOf);
  howToPlay.openOnFirstVisit(keeper.has([kGameKey, kRecordKey, kHowToPlayKey, kSequencesKey]));
  open();
  askToKeepStorage();
  // Ready for a move: the time since the page began to load, in ms, for anyone who measures it.
  document.body.dataset.ready = performance.now().toFixed(1);
})();
