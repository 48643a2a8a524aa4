// The stage: the board and its controls stay at the top while the page scrolls, unless they would
// take most of the visible area (a phone's on-screen keyboard leaves little): then they scroll
// too; and a field an on-screen keyboard covers is brought back into sight.
'use strict';

const kMostOfTheScreen = 0.75;

// Fits the stage now and whenever the window changes; returns the fitting, for a stage whose
// height changes.
function createStage() {
  const stage = element('stage');
  function fit() {
    const visible = window.visualViewport ? visualViewport.height : innerHeight;
    stage.classList.toggle('scrolls', stage.offsetHeight > kMostOfTheScreen * visible);
  }
  if (window.visualViewport) {
    visualViewport.addEventListener('resize', () => {
      fit();
      if (document.activeElement.matches('input')) document.activeElement.scrollIntoView({ block: 'center' });
    });
  }
  window.addEventListener('resize', fit);
  requestAnimationFrame(fit);  // once the page is laid out for its first frame
  return fit;
}
