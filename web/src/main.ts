import * as address from "./address.js";
import { Announcer } from "./announcer.js";
import { beep } from "./beep.js";
import { loadCore, type Game, type Outcome } from "./core.js";
import { firstEmptyCell, nextEmptyCell } from "./focus.js";
import { kBackspace } from "./keys.js";
import { HistoryControls } from "./history_controls.js";
import { Lettergrid } from "./lettergrid.js";
import { paragraphs, replaceLastLine } from "./memo.js";
import { Messages } from "./messages.js";
import { MorePanel } from "./more_panel.js";
import { Question } from "./question.js";
import { SavedGame } from "./saved_game.js";
import { showFailure, showReady } from "./startup.js";
import { StatsGrid } from "./stats_grid.js";
import { keepOfflineAndWatchForUpdates } from "./update_notice.js";

const kListName = "General.dic";
const kFrequenciesName = "Frequencies.txt";
// Fetched when a puzzle first ends; the service worker keeps it then.
const kDefinitionsName = "General.def";
// The days' squares, fetched when Today's square is first asked for and kept then.
const kScheduleName = "Schedule.txt";

const fetchText = (name: string) =>
  fetch(name).then(
    (response) => (response.ok ? response.text() : ""),
    () => "",
  );

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The page's start: the core and the word list are fetched together, from
// the first script on (early_fetch.js; again here where it did not run); the
// service worker keeps both, and the page, for the next visit offline.
async function start(): Promise<void> {
  // Read before anything rewrites the address: a link opens its puzzle for
  // a returning player too.
  const asked = address.askedId();
  keepOfflineAndWatchForUpdates(byId("update"));
  const early = globalThis.lexigridFetches ?? { list: fetch(kListName), wasm: fetch("lexigrid-core.wasm") };
  const list = early.list.then(
    (response) => (response.ok ? response.arrayBuffer() : undefined),
    () => undefined,
  );
  const frequencies = fetchText(kFrequenciesName);
  const core = await loadCore(early.wasm);
  const texts = core.texts();
  const game = new core.Game();

  document.title = texts.title;
  byId("title").textContent = texts.title;
  const makeBtn = byId<HTMLButtonElement>("make-btn");
  const showBtn = byId<HTMLButtonElement>("show-btn");
  const restartBtn = byId<HTMLButtonElement>("restart-btn");
  makeBtn.textContent = texts.makeButton;
  showBtn.textContent = texts.showButton;
  restartBtn.textContent = texts.restartButton;
  const wordSize = byId<HTMLFieldSetElement>("word-size");
  wordSize.querySelector("legend")!.textContent = texts.wordSize;
  const sizes = texts.wordSizeItems.map((caption, index) => {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = "word-size";
    radio.value = String(4 + index);
    radio.checked = index === 0;
    label.append(radio, caption);
    wordSize.append(label);
    return radio;
  });
  const memo = byId("memo");
  memo.textContent = paragraphs(texts.memoLines);
  const credit = byId<HTMLAnchorElement>("credit");
  credit.href = texts.creditUrl;
  credit.textContent = texts.creditText;

  const messages = new Messages(byId<HTMLDialogElement>("message"), texts.title);
  const more = new MorePanel(texts);
  let definitions: Promise<void> | undefined;
  const defineWords = () => {
    definitions ??= fetchText(kDefinitionsName).then((text) => {
      game.setDefinitions(text);
      more.showMeanings(game);
    });
  };
  const announcer = new Announcer(byId("announcer"));
  // A line about keeping the game, shown until the game replaces it, and said.
  const notice = byId("notice");
  const showNotice = (outcome: Outcome) => {
    if (outcome.notice === null) return "";
    notice.textContent = outcome.notice;
    notice.hidden = outcome.notice === "";
    return outcome.notice;
  };
  // A store, or another tab's record taken in: what it says of keeping the
  // game, and the statistics, which may count other tabs' puzzles now.
  const saved = new SavedGame(game, (outcome) => {
    announcer.sayAfter(showNotice(outcome));
    more.showTotals(game);
  });
  // What a call of the game gave: the grids shown anew when it changed them,
  // the summary, the controls it allows, the change said, then its beeps and
  // messages; the game is stored when it asks to be.
  const tell = (outcome: Outcome) => {
    if (outcome.changed) show(game);
    if (outcome.summary !== "") memo.textContent = replaceLastLine(memo.textContent ?? "", outcome.summary);
    showBtn.disabled = !outcome.possible.giveUp;
    if (!outcome.possible.share) byId("share-note").hidden = true;
    historyControls.show(outcome.possible);
    sizes[game.chosenSize() === 4 ? 0 : 1].checked = true;
    more.show(game, outcome);
    lettergrid.mark(outcome.check?.rowsNotWords ?? []);
    statsGrid.mark(outcome.check?.overused.map((letter) => letter.letter) ?? []);
    if (outcome.possible.share) defineWords();
    if (outcome.hinted) lettergrid.moveOn(outcome.hinted.col, outcome.hinted.row);
    address.showId(game.id());
    announcer.say([outcome.spoken, showNotice(outcome)].filter((text) => text !== "").join(" "));
    if (outcome.save) saved.store();
    for (let i = 0; i < outcome.beeps; ++i) beep();
    messages.show(outcome.messages);
  };

  // A letter that fills an empty cell moves the current cell on to the
  // next empty one, so that letters typed in a row fill cells in a row; the
  // erase key, right after, takes that letter back, as a phone keyboard's
  // backspace does (the cell moved on to is empty).
  let lastTyped: { at: [number, number]; movedTo: [number, number] } | undefined;
  const typeKey = (code: number) => {
    const [col, row] = [lettergrid.col, lettergrid.row];
    const back = lastTyped;
    lastTyped = undefined;
    if (code === kBackspace && back && back.movedTo[0] === col && back.movedTo[1] === row && lettergrid.shown[row]?.[col]?.trim() === "") {
      lettergrid.moveOn(...back.at);
      tell(game.key(code, ...back.at));
      return;
    }
    const wasEmpty = lettergrid.shown[row]?.[col]?.trim() === "";
    tell(game.key(code, col, row));
    const rows = lettergrid.shown;
    const next = nextEmptyCell(rows, col, row);
    if (wasEmpty && rows[row]?.[col]?.trim() !== "" && next) {
      lettergrid.moveOn(...next);
      lastTyped = { at: [col, row], movedTo: next };
    }
  };
  const lettergrid = new Lettergrid(byId("lettergrid"), typeKey, core.spokenCell);
  byId("lettergrid").setAttribute("aria-label", "Puzzle");
  const onScreenKey = typeKey;
  const eraseLabel = byId("erase-label").textContent ?? "";
  const statsGrid = new StatsGrid(byId<HTMLTableElement>("stats-grid"), onScreenKey, eraseLabel);
  const show = (game: Game) => {
    lettergrid.show(game.lettergrid());
    statsGrid.show(game.statsGrid());
  };

  // A new puzzle takes the focus to its first empty cell, so that typed
  // letters land there.
  const toFirstCell = () => lettergrid.moveTo(...firstEmptyCell(game.lettergrid()), true);
  makeBtn.addEventListener("click", () => {
    tell(game.newPuzzle(sizes[0].checked ? 4 : 5));
    toFirstCell();
  });
  restartBtn.addEventListener("click", () => tell(game.restart()));
  // Without a network and never fetched, Today's square says so, and the
  // next click tries again: no other square than the window's.
  let schedule: Promise<void> | undefined;
  const scheduleDays = () =>
    (schedule ??= fetch(kScheduleName).then(
      (response) => response.ok ? response.text().then((text) => void game.setSchedule(text)) : undefined,
      () => {
        schedule = undefined;
        game.scheduleUnreachable();
      },
    ));
  // The radios always show the game's chosen size: Today's square takes it.
  more.today.addEventListener("click", async () => {
    await scheduleDays();
    tell(game.todayLocal());
    toFirstCell();
  });
  more.check.addEventListener("click", () => tell(game.check()));
  more.hint.addEventListener("click", () => tell(game.hint(lettergrid.col, lettergrid.row)));
  // Share result copies the result, with the link that opens the puzzle,
  // and says so; where the browser refuses, the text is shown to copy by hand.
  const shareNote = byId("share-note");
  more.share.addEventListener("click", () => {
    const text = game.shareResult(location.href.split("#")[0]);
    const said = (note: string) => {
      shareNote.textContent = note;
      shareNote.hidden = false;
    };
    const copying = navigator.clipboard?.writeText(text) ?? Promise.reject(new Error("no clipboard"));
    copying.then(
      () => said(texts.shareCopied),
      () => said(`${texts.shareNotCopied}\n${text}`),
    );
  });
  // The puzzle's time stops while the page is out of sight.
  const seen = () => {
    if (game.setHidden(document.hidden)) saved.store();
  };
  document.addEventListener("visibilitychange", seen);
  const resetQuestion = new Question(byId<HTMLDialogElement>("reset-question"), texts.statisticsReset, texts.resetStatisticsQuestion, {
    yes: texts.reset,
    cancel: texts.cancel,
  });
  more.reset.addEventListener("click", () => resetQuestion.ask(() => tell(game.resetStatistics())));
  // I give up asks first: it ends the puzzle, and a run of days' squares.
  const giveUpQuestion = new Question(byId<HTMLDialogElement>("give-up"), texts.title, texts.giveUpQuestion, {
    yes: texts.giveUpConfirm,
    cancel: texts.giveUpCancel,
  });
  showBtn.addEventListener("click", () => giveUpQuestion.ask(() => tell(game.giveUp())));
  const historyControls = new HistoryControls(
    showBtn,
    { undo: texts.undoButton, redo: texts.redoButton },
    () => tell(game.undo()),
    () => tell(game.redo()),
    () => lettergrid.focus(),
  );
  for (const radio of sizes)
    radio.addEventListener("change", () => tell(game.chooseSize(sizes[0].checked ? 4 : 5)));

  const bytes = await list;
  const failure = bytes ? game.loadList(new Uint8Array(bytes), kListName) : game.missingList(kListName);
  if (failure === "") game.seedFromClock();
  game.setFrequencies(await frequencies);
  // The game played last comes back; a kept record this page cannot read
  // is left as it is, and the notice says so.
  tell(saved.resume());
  lettergrid.moveOn(...firstEmptyCell(game.lettergrid()));
  if (document.hidden) seen();
  showReady();
  lettergrid.focus();
  if (failure !== "") messages.show([failure]);
  else if (asked !== undefined && asked !== game.id()) {
    const left = game.id();
    const opened = game.openId(asked);
    address.openedOver(left, game.id());
    tell(opened);
    lettergrid.moveOn(...firstEmptyCell(game.lettergrid()));
  }
  // A puzzle's link opens its puzzle while the page is open (the browser
  // keeps the one left in its history: Back goes to it as it was left).
  window.addEventListener("hashchange", () => {
    const id = address.askedId();
    if (id !== undefined && id !== game.id()) tell(game.openId(id));
  });
}

start().catch(showFailure);
