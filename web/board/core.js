// The program's own core in the page: its WebAssembly compiled once, one long-lived instance that
// applies moves, and a fresh instance for every search, since the solver searches once per process.
'use strict';

const kValueBytes = 4;

// The bytes of board-core.wasm, from the hexadecimal text of board-core-wasm.js.
function wasmBytes() {
  const hex = window.mathieu12BoardWasm;
  if (Uint8Array.fromHex) return Uint8Array.fromHex(hex);
  const digit = (i) => { const code = hex.charCodeAt(i); return code < 97 ? code - 48 : code - 87; };
  const bytes = new Uint8Array(hex.length / 2);
  for (let i = 0; i < bytes.length; i++) bytes[i] = digit(2 * i) * 16 + digit(2 * i + 1);
  return bytes;
}

// Copies `states` (arrays of twelve values) into the instance's memory, runs `use` with their
// addresses, copies them back (the instance may change them) and frees the memory.
function withStates(instance, states, use) {
  const address = instance._malloc(states.length * kStateLength * kValueBytes);
  const addresses = states.map((_, i) => address + i * kStateLength * kValueBytes);
  states.forEach((state, i) => instance.HEAP32.set(state, addresses[i] / kValueBytes));
  try {
    return use(...addresses);
  } finally {
    states.forEach((state, i) => {
      const start = addresses[i] / kValueBytes;
      state.splice(0, kStateLength, ...instance.HEAP32.subarray(start, start + kStateLength));
    });
    instance._free(address);
  }
}

// The state that `fill(address)` writes into the instance's memory.
function stateFrom(instance, fill) {
  const state = new Array(kStateLength).fill(0);
  withStates(instance, [state], fill);
  return state;
}

// Resolves to the core: applyLetters(state, letters) gives the state after the letters (L, l, R
// and r; anything else skipped); solve(from, to) resolves to the lines of the program's run
// report; reachable(from) to every state that the moves reach from `from`, as a count and a
// function that gives the state at an index. distancesTo(target) makes the table of every
// state's distance to `target` and gives the largest; then distanceOf(state) is a state's
// distance (-1 when the moves cannot bring it there), statesAt(distance) how many states lie at
// a distance, and stateAt(distance, index) one of them; boardOfDay(day) is today's puzzle's board,
// dayDistance(day) its par, method() the sequences of solving by hand, readSequence(text) the
// letters a text of the notation stands for, and effectOf(letters) what they do.
async function createCore() {
  const compiled = await WebAssembly.compile(wasmBytes());
  const instantiate = (print) => createBoardCore({
    print,
    printErr: print,
    instantiateWasm(imports, receive) {
      const instance = new WebAssembly.Instance(compiled, imports);
      receive(instance, compiled);
      return instance.exports;
    },
  });
  const mover = await instantiate(() => {});
  const withState = (state, use) => withStates(mover, [[...state]], use);
  // The NUL-terminated UTF-8 text at `at` in the instance's memory.
  const textAt = (at) => new TextDecoder().decode(mover.HEAPU8.subarray(at, mover.HEAPU8.indexOf(0, at)));
  // What `use(address)` gives with `text` in the instance's memory, NUL-terminated UTF-8.
  function withText(text, use) {
    const bytes = new TextEncoder().encode(text + '\0');
    const address = mover._malloc(bytes.length);
    mover.HEAPU8.set(bytes, address);
    try {
      return use(address);
    } finally {
      mover._free(address);
    }
  }
  // The text that `answer(address)` writes for `text` in memory.
  const answerTo = (text, answer) => textAt(withText(text, answer));
  // A copy of `state` changed by `change(stateAddress, lettersAddress)` with `letters` in memory.
  function withLetters(state, letters, change) {
    const after = [...state];
    withText(letters, (letterAddress) => withStates(mover, [after], (address) => change(address, letterAddress)));
    return after;
  }
  return {
    distancesTo: (target) => withState(target, (address) => mover._boardDistancesTo(address)),
    distanceOf: (state) => withState(state, (address) => mover._boardDistanceOf(address)),
    statesAt: (distance) => mover._boardStatesAtDistance(distance),
    stateAt: (distance, index) => stateFrom(mover, (address) => mover._boardStateAtDistance(distance, index, address)),
    // The board of day `day` (days since 1970-01-01); the table made last must be the default
    // target's.
    boardOfDay: (day) => stateFrom(mover, (address) => mover._boardOfDay(day, address)),
    // The distance of day `day`'s board from the default target: the day's par.
    dayDistance: (day) => mover._boardDayDistance(day),
    // The method's sequences, as { step, from, letters } in order of step, then position.
    method() {
      return textAt(mover._boardMethod()).trim().split('\n').map((line) => {
        const [step, from, letters] = line.split(' ');
        return { step: Number(step), from: Number(from), letters };
      });
    },
    // A sequence's text read: { letters } or { fault }.
    readSequence(text) {
      const answer = answerTo(text, mover._boardReadSequence);
      return answer[0] === '+' ? { letters: answer.slice(1) } : { fault: answer.slice(1) };
    },
    // What `letters` do: the effect's words, the order, and where each position's value goes
    // (positions from 1).
    effectOf(letters) {
      const [text, order, destinations] = answerTo(letters, mover._boardEffect).split('\n');
      return { text, order: Number(order), destinations: destinations.split(' ').map(Number) };
    },
    applyLetters: (state, letters) => withLetters(state, letters, mover._boardApplyLetters),
    // The state before `letters` brought a board to `state`.
    startOf: (state, letters) => withLetters(state, letters, mover._boardStartOf),
    async solve(from, to) {
      const lines = [];
      const searcher = await instantiate((line) => lines.push(line));
      withStates(searcher, [[...from], [...to]], (a, b) => searcher._boardSolve(a, b));
      return lines;
    },
    async reachable(from) {
      const searcher = await instantiate(() => {});
      const count = withStates(searcher, [[...from]], (address) => searcher._boardReachable(address));
      const stateAt = (index) => stateFrom(searcher, (address) => searcher._boardQueuedState(index, address));
      return { count, stateAt };
    },
  };
}
