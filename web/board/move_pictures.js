// Pictures of rearrangements: the twelve positions twice, with an arrow from each position above
// to the position below where its value goes, and the same in words as the text alternative; for
// How the moves work, drawn from the core's own moves (no table of the moves is written here), and
// for a sequence's effect.
'use strict';

const kColumn = 30;
const kRowTop = 14;
const kRowBottom = 86;
const kPictureHeight = 100;

// A picture (SVG) of the `arrows`, [from, to] pairs of positions from 0, named `label`; its arrow
// head's id is `arrowId`, which no other picture on the page may use.
function rearrangementPicture(arrows, arrowId, label) {
  const x = (position) => kColumn / 2 + position * kColumn;
  const svg = svgElement('svg', { viewBox: `0 0 ${kColumn * kStateLength} ${kPictureHeight}`, role: 'img', class: 'move-picture',
                                  'aria-label': label });
  const marker = svgElement('marker', { id: arrowId, viewBox: '0 0 10 10', refX: 10, refY: 5, markerWidth: 6,
                                        markerHeight: 6, orient: 'auto-start-reverse' });
  marker.append(svgElement('path', { d: 'M 0 0 L 10 5 L 0 10 z', class: 'arrow-head' }));
  svg.append(marker);
  for (const [from, to] of arrows) {
    svg.append(svgElement('line', { x1: x(from), y1: kRowTop + 8, x2: x(to), y2: kRowBottom - 10,
                                    class: 'arrow', 'marker-end': `url(#${arrowId})` }));
  }
  for (let position = 0; position < kStateLength; position++) {
    for (const y of [kRowTop, kRowBottom]) {
      const text = svgElement('text', { x: x(position), y: y + 4, class: 'picture-position' });
      text.textContent = String(position + 1);
      svg.append(text);
    }
  }
  return svg;
}

// The arrows' words: "1 to 6, 2 to 7, …".
const arrowWords = (arrows) => arrows.map(([from, to]) => `${from + 1} to ${to + 1}`).join(', ');

// Draws the pictures of L and R into `container`; `sourcesOf(letter)` gives, for each position,
// the position whose value the move brings there; `idPrefix` keeps the arrows' ids apart from
// those of other pictures on the page.
function drawMovePictures(container, sourcesOf, idPrefix = 'arrow') {
  const figures = ['L', 'R'].map((letter) => {
    const arrows = sourcesOf(letter).map((from, to) => [from, to]);
    const svg = rearrangementPicture(arrows, `${idPrefix}-${letter}`, `Move ${letter} takes the value at position ${arrowWords(arrows)}.`);
    const figure = document.createElement('figure');
    const caption = document.createElement('figcaption');
    caption.textContent = `Move ${letter}: each value goes from its position above to the one below.`;
    figure.append(caption, svg);
    return figure;
  });
  container.replaceChildren(...figures);
}
