// How to play: a dialog over the page with the goal, the moves, the method and today's puzzle,
// opened by itself on the first visit to this device and from the header's button at any time.
'use strict';

const kHowToPlayKey = 'mathieu12.howToPlay';

// The dialog; `parToday()` gives today's date and its par; `goToMethod()` brings the method's
// section into view; `drawPictures(container)` draws the moves' pictures.
function createHowToPlay(keeper, parToday, goToMethod, drawPictures) {
  const elements = elementsOf({ dialog: 'how-to-play', open: 'how-to-play-open', close: 'how-to-play-close',
                                method: 'how-to-play-method', par: 'how-to-play-par', pictures: 'how-to-play-moves' });
  let returnTo = null;  // the element that had the focus when the dialog opened

  let drawn = false;  // the move pictures, drawn the first time the dialog opens

  function open() {
    if (!drawn) drawPictures(elements.pictures);
    drawn = true;
    const { date, par } = parToday();
    elements.par.textContent = `Today's puzzle, ${date}, is the same board for everyone today, played with the ` +
      `distance hidden; its par, the fewest moves that solve it, is ${par}.`;
    returnTo = document.activeElement;
    elements.dialog.showModal();
  }

  // Closes the dialog; the focus goes back where it was, unless `andThen` takes it elsewhere.
  function close(andThen = null) {
    elements.dialog.close();
    if (andThen) andThen();
    else if (returnTo && returnTo !== document.body && returnTo.isConnected) returnTo.focus();
    returnTo = null;
  }

  // Opens the dialog if this device has kept nothing of the page yet, and remembers that it did.
  function openOnFirstVisit(keptAnything) {
    if (keptAnything) return;
    keeper.write(kHowToPlayKey, true);
    open();
  }

  elements.open.addEventListener('click', open);
  elements.close.addEventListener('click', () => close());
  elements.method.addEventListener('click', () => close(goToMethod));
  // Escape: the dialog's own cancel, which closes it the same way.
  elements.dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    close();
  });
  return { openOnFirstVisit };
}
