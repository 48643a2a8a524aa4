// Your data: the record of days, the saved sequences and anything kept aside, exported as one text
// (or a file) to take to another device, and imported from one, merged with what this device
// keeps and never written over it.
'use strict';

const kNotTheData = "The data cannot be read: it is not this page's.";
const kDataFaults = {
  json: 'The data cannot be read: it is not JSON.',
  check: 'The data cannot be read: its check does not match, so it was changed or cut.',
  shape: kNotTheData,
};

// The data that a text holds: { data } ({ days, sequences, aside }), or { fault } naming why not.
function readData(text) {
  const kept = readEntry(text);
  if (kept.newer) return { fault: 'The data was made by a newer version of the page: reload to use it.' };
  if (kept.fault) return { fault: kDataFaults[kept.fault] };
  const value = kept.value || {};
  const record = unpackRecord({ days: value.days, attempt: null });
  const sequences = unpackSequences(value.sequences);
  const aside = Array.isArray(value.aside) && value.aside.every((each) => typeof each === 'string') ? value.aside : null;
  return record && sequences && aside ? { data: { days: record.days, sequences, aside } } : { fault: kNotTheData };
}

const sequencesCount = (count) => (count === 1 ? '1 sequence' : `${count} sequences`);

// The section, with Forget this game, whose Yes calls `forgetGame()`, and Forget the record in
// Your record, each asking first; `say(sentence)` says a sentence.
function createData(today, sequences, keeper, say, forgetGame) {
  const elements = elementsOf({
    exportButton: 'export', saveFile: 'save-file', exported: 'exported', toImport: 'to-import', importButton: 'import',
    openFile: 'open-file', file: 'import-file', message: 'import-message', question: 'import-question', yes: 'import-yes',
    cancel: 'import-cancel' });
  let pending = null;  // the import that waits for Yes

  const exportText = () => entryText({ days: today.days(), sequences: sequences.all(), aside: keeper.aside().map((each) => each.text) });

  function exportData() {
    elements.exported.value = exportText();
    elements.exported.select();
    say('The data is in the field Exported data, to copy.');
  }

  function saveFile() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([exportText()], { type: 'application/json' }));
    link.download = `mathieu12-${localDate()}.json`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    say(`The data is saved as ${link.download}.`);
  }

  // Reads the text to import, names its fault or asks whether to take in what it holds.
  function askImport() {
    const read = readData(elements.toImport.value);
    elements.message.textContent = read.fault || '';
    elements.toImport.setAttribute('aria-invalid', read.fault ? 'true' : 'false');
    showQuestion(false);
    if (read.fault) {
      say(`Data to import: ${read.fault}`);
      return;
    }
    const kept = today.days();
    const dates = Object.keys(read.data.days);
    const better = dates.filter((date) => kept[date] && betterDay(read.data.days[date], kept[date])).length;
    const planned = sequences.planAdding(read.data.sequences);
    const count = (kind) => planned.filter((each) => each.kind === kind).length;
    pending = { ...read.data, planned };
    elements.question.textContent = `Import: ${daysCount(dates.length)} (${dates.filter((date) => !kept[date]).length} new, ` +
      `${better} better), ${sequencesCount(planned.length)} (${count('new')} new, ${count('renamed')} renamed).`;
    showQuestion(true);
    say(elements.question.textContent);
  }

  function importPending() {
    today.merge(pending.days);
    sequences.add(pending.planned);
    const aside = new Set(keeper.aside().map((each) => each.text));
    keeper.keepAside(pending.aside.filter((text) => !aside.has(text)));
    pending = null;
    showQuestion(false);
    elements.importButton.focus();
    say('The data is imported.');
  }

  function showQuestion(shown) {
    for (const part of [elements.question, elements.yes, elements.cancel]) part.hidden = !shown;
    if (shown) elements.yes.focus();
  }

  // Shows or hides the question of the button `id` (Forget this game, Forget the record) and its
  // two answers, the first of them focused.
  function showChoices(id, shown) {
    for (const part of ['yes', 'cancel', 'question']) {
      const each = element(`${id}-${part}`);
      if (each) each.hidden = !shown;
    }
    if (id === 'forget-record') element('forget-record-question').textContent = `Forget ${daysCount(today.daysKept())} of record?`;
    if (shown) element(`${id}-yes`).focus();
  }

  function forgetRecord() {
    today.forget();
    element('forget-record').focus();
    say('The record is forgotten.');
  }

  for (const [id, forgetIt] of [['forget', forgetGame], ['forget-record', forgetRecord]]) {
    element(id).addEventListener('click', () => showChoices(id, true));
    element(`${id}-yes`).addEventListener('click', () => {
      showChoices(id, false);
      forgetIt();
    });
    element(`${id}-cancel`).addEventListener('click', () => {
      showChoices(id, false);
      element(id).focus();
    });
  }
  elements.exportButton.addEventListener('click', exportData);
  elements.saveFile.addEventListener('click', saveFile);
  elements.importButton.addEventListener('click', askImport);
  elements.openFile.addEventListener('click', () => elements.file.click());
  elements.file.addEventListener('change', async () => {
    const [file] = elements.file.files;
    if (!file) return;
    elements.toImport.value = await file.text();
    elements.file.value = '';
    askImport();
  });
  elements.yes.addEventListener('click', importPending);
  elements.cancel.addEventListener('click', () => {
    pending = null;
    showQuestion(false);
    elements.importButton.focus();
  });
}
