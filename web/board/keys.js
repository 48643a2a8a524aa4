// The keys that play from anywhere on the page: L and R move, Ctrl+Z undoes, Ctrl+Shift+Z and
// Ctrl+Y redo; none of them in a field that takes typing, which keeps its own, nor while
// `paused()` (a dialog covers the page).
'use strict';

function listenForKeys({ move, undo, redo, paused }) {
  document.addEventListener('keydown', (event) => {
    if (paused() || event.ctrlKey || event.metaKey || event.altKey || !/^[LlRr]$/.test(event.key)) return;
    if (event.target.matches('input:not([type="checkbox"]), textarea, select')) return;
    event.preventDefault();
    move(event.key);
  });
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || paused() || event.target.matches('input, textarea, select')) return;
    const key = event.key.toLowerCase();
    const action = key === 'z' ? (event.shiftKey ? redo : undo) : key === 'y' ? redo : null;
    if (!action) return;
    event.preventDefault();
    action();
  });
}
