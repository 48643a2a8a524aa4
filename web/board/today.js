// Today's puzzle and the player's record of days: the day's date and board (the core's choice),
// each day's result recorded once, the record's figures and plot, and the text that shares a
// result without a move or a board in it.
'use strict';

const kMsPerDay = 86400000;
const kOverColumns = 6;  // solved days by moves over the shortest: 0 to 4, then 5 or more
const kFirstDay = '2026-01-01';  // the first day with a puzzle
const kRecordNewer = 'Your record was kept by a newer version of the page: reload to use it.';
const kRecordAside = 'Your record could not be read; it is kept aside, and a new record starts.';

// The device's local date now, as YYYY-MM-DD.
function localDate(now = new Date()) {
  const two = (number) => String(number).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// Days since 1970-01-01 of `date` (YYYY-MM-DD).
const dayNumber = (date) => Date.UTC(Number(date.slice(0, 4)), Number(date.slice(5, 7)) - 1, Number(date.slice(8, 10))) / kMsPerDay;

// A day of the record: its help so far and its result (null, 'shown', or { moves, shortest }).
const isDay = (day) => day !== null && typeof day === 'object' && Number.isInteger(day.hints) && day.hints >= 0 &&
  typeof day.distanceShown === 'boolean' && (day.result === null || day.result === 'shown' ||
  (typeof day.result === 'object' && Number.isInteger(day.result.shortest) && day.result.shortest >= 0 &&
   Number.isInteger(day.result.moves) && day.result.moves >= day.result.shortest));

// The record that packRecord packed, or null when `kept` is not one.
function unpackRecord(kept) {
  if (kept === null || typeof kept !== 'object' || kept.days === null || typeof kept.days !== 'object' ||
      Array.isArray(kept.days)) {
    return null;
  }
  if (!Object.entries(kept.days).every(([date, day]) => kDatePattern.test(date) && isDay(day))) return null;
  if (kept.attempt === null) return { days: kept.days, attempt: null };
  const attempt = kept.attempt;
  if (typeof attempt !== 'object' || !kDatePattern.test(attempt.date) || !isEntry(attempt)) return null;
  const undo = unpackEntries(attempt.undo);
  return undo ? { days: kept.days, attempt: { ...attempt, undo } } : null;
}

const packRecord = (record) => ({ ...record, attempt: record.attempt && { ...record.attempt, undo: packEntries(record.attempt.undo) } });

const isSolved = (day) => Boolean(day && day.result && day.result !== 'shown');

// What the record says as of `today`: the figures, and the solved days by moves over the shortest.
function figuresOf(days, today) {
  const dates = Object.keys(days).sort();
  const solved = dates.filter((date) => isSolved(days[date]));
  const over = new Array(kOverColumns).fill(0);
  for (const date of solved) over[Math.min(kOverColumns - 1, days[date].result.moves - days[date].result.shortest)]++;
  // Runs of consecutive solved days, each as its last day's number and its length.
  const runs = [];
  for (const date of solved) {
    const last = runs.at(-1);
    if (last && last.end === dayNumber(date) - 1) Object.assign(last, { end: last.end + 1, length: last.length + 1 });
    else runs.push({ end: dayNumber(date), length: 1 });
  }
  // Up to today once it has a result (none when the solution was shown), else up to yesterday.
  const streakEnd = days[today] && days[today].result ? dayNumber(today) : dayNumber(today) - 1;
  const current = runs.find((run) => run.end === streakEnd);
  return {
    played: dates.length, solved: solved.length,
    atShortest: solved.filter((date) => days[date].result.moves === days[date].result.shortest).length,
    currentStreak: current ? current.length : 0,
    bestStreak: Math.max(0, ...runs.map((run) => run.length)),
    over,
  };
}

const daysCount = (count) => (count === 1 ? '1 day' : `${count} days`);

// How much help a day had: none, then the distance shown only, then fewer hints.
const helpOf = (day) => day.hints * 2 + (day.distanceShown ? 1 : 0);
const resultRank = (day) => (isSolved(day) ? 2 : day.result === 'shown' ? 1 : 0);

// True when day `a` has a better result than day `b`: solved over solution shown over played;
// then fewer moves; then less help.
function betterDay(a, b) {
  if (resultRank(a) !== resultRank(b)) return resultRank(a) > resultRank(b);
  if (isSolved(a) && a.result.moves !== b.result.moves) return a.result.moves < b.result.moves;
  return helpOf(a) < helpOf(b);
}

// The time from `now` to the next local midnight, in whole minutes rounded down, as the record
// says it: "Next puzzle in H h M min.".
function nextPuzzleText(now = new Date()) {
  const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1);
  const minutes = Math.floor((midnight - now) / 60000);
  return `Next puzzle in ${Math.floor(minutes / 60)} h ${minutes % 60} min.`;
}

// The lines that share `date`'s result `day`, with the current `streak` and the page's `address`
// (none from a page opened as a file).
function shareText(date, day, streak, address) {
  const help = [day.distanceShown ? 'distance shown' : '', day.hints > 0 ? (day.hints === 1 ? '1 hint' : `${day.hints} hints`) : '']
    .filter(Boolean);
  const result = day.result === 'shown' ? 'Solution shown.'
    : `Solved in ${movesCount(day.result.moves)}; the shortest was ${day.result.shortest}. ${help.length > 0 ? `Help: ${help.join(', ')}.` : 'No help.'}`;
  return [`mathieu12 ${date}`, result, `Streak: ${daysCount(streak)}`, address].filter(Boolean).join('\n');
}

// The record of days, kept by `keeper` under `key` (and a copy), and drawn; `onNewDay()` is
// called when the local date turns while the page is open.
function createToday(core, keeper, key, onNewDay) {
  const copyKey = `${key}.copy`;  // the record is kept twice, so that one damaged copy loses nothing
  let record = { days: {}, attempt: null };
  let changed = false;  // not yet kept as it is now
  let newer = false;  // kept by a newer page: neither read nor written
  let drawnOn = '';  // the date the record was last drawn for

  // Reads the kept record from its two copies: one that cannot be read is replaced from the
  // other; when neither can, they are kept aside and a new record starts. Returns what to say of
  // it, '' for nothing.
  function read() {
    const copies = [keeper.read(key, unpackRecord), keeper.read(copyKey, unpackRecord)];
    const good = copies.find((copy) => copy.value);
    const bad = copies.filter((copy) => copy.bad);
    let said = '';
    newer = copies.some((copy) => copy.newer);
    if (newer) said = kRecordNewer;
    else if (good) record = good.value;
    else if (bad.length > 0) {
      keeper.keepAside(bad.map((copy) => copy.text));
      said = kRecordAside;
    }
    changed = !newer && bad.length > 0;
    write();
    draw();
    return said;
  }

  function write() {
    if (!changed || newer) return;
    for (const name of [key, copyKey]) keeper.write(name, packRecord(record));
    changed = false;
  }

  // Forgets the record of days (and the day's attempt kept with it).
  function forget() {
    record = { days: {}, attempt: null };
    changed = false;
    keeper.forget([key, copyKey]);
    draw();
  }

  // Forgets the day's attempt, which is part of the game, not of the record.
  function forgetAttempt() {
    record.attempt = null;
    changed = true;
  }

  const daysKept = () => Object.keys(record.days).length;

  // The day `date` as started: its board (the table must be the default target's) and its kept
  // attempt, if any.
  function start(date) {
    if (!record.days[date]) record.days[date] = { hints: 0, distanceShown: false, result: null };
    changed = true;
    draw();
    return { board: boardOf(date), attempt: record.attempt && record.attempt.date === date ? record.attempt : null };
  }

  // The day `date`'s attempt as it is now, to give back when the day is started again: a copy of
  // its undo, which the page's own goes on changing after the attempt is left.
  function keepAttempt(date, attempt) {
    record.attempt = { date, ...attempt, undo: [...attempt.undo] };
    changed = true;
  }

  // Whether day `date`'s attempt still counts: on its own date and the next.
  const counts = (date) => dayNumber(localDate()) - dayNumber(date) <= 1;

  // Changes the day `date`, while it counts and has no result yet, by `update`; true if it did.
  function note(date, update) {
    const day = record.days[date];
    if (!day || day.result !== null || !counts(date)) return false;
    update(day);
    changed = true;
    draw();
    return true;
  }

  const noteHint = (date) => note(date, (day) => { day.hints++; });
  const noteDistanceShown = (date) => note(date, (day) => { day.distanceShown = true; });
  const noteSolutionShown = (date) => note(date, (day) => { day.result = 'shown'; });
  // Notes day `date` solved by the player's own moves; what the page says of it: today's or the
  // day's puzzle solved, or too late to count ('' when it had its result already).
  function noteSolved(date, moves, shortest) {
    const day = record.days[date];
    if (note(date, (each) => { each.result = { moves, shortest }; })) {
      return date === localDate() ? "Today's puzzle is solved." : `The puzzle of ${date} is solved.`;
    }
    return day && day.result === null ? `The puzzle of ${date} counted until the end of the next day.` : '';
  }

  // Redraws the figures, the plot and its table, and enables Share once today has a result.
  function draw() {
    const today = localDate();
    drawnOn = today;
    const figures = figuresOf(record.days, today);
    for (const name of ['played', 'solved', 'atShortest', 'currentStreak', 'bestStreak']) {
      element(`record-${name}`).textContent = String(figures[name]);
    }
    const labels = figures.over.map((_, over) => (over === kOverColumns - 1 ? `${over}+` : String(over)));
    drawBarPlot(element('record-plot'), figures.over, labels, -1);
    element('record-plot').setAttribute('aria-label', 'Solved days by moves over the shortest: ' +
      figures.over.map((count, over) => `${labels[over]} over, ${daysCount(count)}`).join('; ') + '.');
    element('record-table').tBodies[0].replaceChildren(...figures.over.map((count, over) =>
      tableRow(over === kOverColumns - 1 ? '5 or more' : over, count)));
    setDisabled(element('share-result'), !(record.days[today] && record.days[today].result));
    showNextPuzzle();
  }

  // The time to the next puzzle, in Your record once today has a result (and in Your result,
  // where the page shows it), kept right at each minute.
  function showNextPuzzle() {
    const day = record.days[localDate()];
    element('record-next').hidden = !(day && day.result);
    for (const id of ['record-next', 'result-next']) element(id).textContent = nextPuzzleText();
  }
  (function tick() {
    showNextPuzzle();
    refresh();
    setTimeout(tick, 60000 - (Date.now() % 60000) + 50);  // just after the next minute starts
  })();

  // Shares today's result (shareOrCopy), its text shown in `fieldId` where it cannot be shared.
  function share(address, fieldId = 'result-text', labelId = 'result-label') {
    const today = localDate();
    const day = record.days[today];
    if (!day || !day.result) return;
    shareOrCopy(shareText(today, day, figuresOf(record.days, today).currentStreak, address), fieldId, labelId);
  }

  // Redraws the record if the date has turned since it was drawn (streaks and Share depend on it).
  function refresh() {
    if (localDate() === drawnOn) return;
    const turned = drawnOn !== '';
    draw();
    if (turned) onNewDay();
  }

  const solvedToday = () => isSolved(record.days[localDate()]);

  // The sentence that says today's puzzle is waiting, unless it has a result or `day` is today's
  // attempt ('' then).
  function waitingSentence(day) {
    const date = localDate();
    const today = record.days[date];
    return (today && today.result !== null) || day === date ? '' : `A new puzzle is waiting: Today's puzzle, ${date}.`;
  }

  // Takes in `days`, each kept where the record has none or a worse result of it.
  function merge(days) {
    for (const [date, day] of Object.entries(days)) {
      if (!record.days[date] || betterDay(day, record.days[date])) record.days[date] = day;
    }
    changed = true;
    write();
    draw();
  }

  // The board of day `date` (the table must be the default target's).
  const boardOf = (date) => core.boardOfDay(dayNumber(date));

  // Why `date` (YYYY-MM-DD) has no puzzle to play, or '' when it has one.
  function pastDayFault(date) {
    if (!kDatePattern.test(date)) return `Choose a day from ${kFirstDay} to today.`;
    if (date < kFirstDay) return `${date} is before the first puzzle, of ${kFirstDay}.`;
    return date > localDate() ? `${date} is after today: its puzzle is not out yet.` : '';
  }

  return { read, write, forget, start, keepAttempt, noteHint, noteDistanceShown, noteSolutionShown, noteSolved, refresh, share,
           solvedToday, boardOf, pastDayFault, forgetAttempt, daysKept, waitingSentence, days: () => record.days,
           merge };
}

// The page's side of the day's puzzles: today's attempt and a past day's, each with the distance
// hidden (the player's own choice kept, to give back when the attempt is left), and the new
// puzzle said when the date turns. `game` holds the page's state and the changes it makes: page,
// entryNow, useTarget, begin, show and the default target.
function createDayPlay(today, core, game) {
  const { page } = game;
  const showDistance = element('show-distance');

  function hideDistance() {
    if (!page.day && !page.past) page.ownShowDistance = showDistance.checked;
    showDistance.checked = false;
  }

  // Starts today's attempt with the distance hidden: the day's board against the default target,
  // or the day's attempt as the player left it (Redo then goes back to the board left now).
  function startToday() {
    const date = localDate();
    const what = `Today's puzzle, ${date}`;
    hideDistance();
    if (page.day === date) {
      game.show(page.state, page.moves, what, { opening: true });
      return;
    }
    const left = game.entryNow(true);
    game.useTarget([...game.defaultTarget]);
    const { board, attempt } = today.start(date);
    if (!attempt) {
      game.begin(board, what, { entry: left, day: date, opening: true });
      return;
    }
    Object.assign(page, { shortest: attempt.shortest, undo: attempt.undo, redo: [left], day: date, past: '',
                          shown: Boolean(attempt.shown) });
    game.show(attempt.state, attempt.moves, what, { adding: true, opening: true });
  }

  // Starts the puzzle of the date in the Day field, for practice, as the day's attempt starts but
  // recorded nowhere; today's date starts today's puzzle; a date with no puzzle is named.
  function startPastDay() {
    const date = element('day').value;
    const fault = today.pastDayFault(date);
    element('day-message').textContent = fault;
    element('day').setAttribute('aria-invalid', fault ? 'true' : 'false');
    if (fault) announce(`Day: ${fault}`);
    else if (date === localDate()) startToday();
    else {
      const left = game.entryNow(true);
      hideDistance();
      game.useTarget([...game.defaultTarget]);
      game.begin(today.boardOf(date), `The puzzle of ${date}`, { entry: left, past: date, opening: true });
    }
  }

  // Says that today's puzzle is waiting, when it is (the local date turned while the page is open).
  function sayWaiting() {
    element('day').max = localDate();
    const waiting = today.waitingSentence(page.day);
    if (waiting) announce(waiting);
  }

  // Today's date and the par of its puzzle.
  function parToday() {
    const date = localDate();
    return { date, par: core.dayDistance(dayNumber(date)) };
  }

  return { startToday, startPastDay, sayWaiting, parToday };
}
