import * as address from "./address.js";
import { Announcer } from "./announcer.js";
import { beep } from "./beep.js";
import { Controls } from "./controls.js";
import { loadCore, type ActionInfo, type CellAt, type Outcome } from "./core.js";
import { kBackspace } from "./keys.js";
import { Lettergrid } from "./lettergrid.js";
import { replaceLastLine } from "./memo.js";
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
  // Reset statistics is the statistics' own button, in no menu of the window's.
  const actions: ActionInfo[] = [
    ...core.actions(),
    { name: "reset-statistics", caption: texts.statisticsReset, accessKey: "", menu: "", separatorBefore: false, atCell: false, move: true },
  ];
  const game = new core.Game();
  // A letter that fills an empty cell moves the current cell on to the
  // next empty one, so that letters typed in a row fill cells in a row.
  game.setAdvanceAfterLetter(true);

  document.title = texts.title;
  byId("title").textContent = texts.title;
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
  memo.textContent = texts.memoParagraphs.join("\n");
  const credit = byId<HTMLAnchorElement>("credit");
  credit.href = texts.creditUrl;
  credit.textContent = texts.creditText;

  const messages = new Messages(byId<HTMLDialogElement>("message"), texts.title);
  const more = new MorePanel(texts);
  // The words' meanings come when a puzzle first ends: shown then, and
  // said after the end's words when they came for that end.
  let definitions: Promise<void> | undefined;
  const defineWords = (justEnded: boolean) => {
    definitions ??= fetchText(kDefinitionsName).then((text) => {
      game.setDefinitions(text);
      const meanings = game.everything().meanings ?? [];
      more.showMeanings(meanings);
      if (justEnded) announcer.sayAfter(meanings.join(" "));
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
    more.showTotals(game.totalsRows());
  });
  const shareNote = byId("share-note");
  // What an action of the game gave: the grids shown anew when it changed
  // them, the summary, the controls it allows, the status, the meanings and
  // Check's marks, the current cell where it goes, the change said, then
  // its beeps and messages; the game is stored when it asks to be.
  const tell = (outcome: Outcome) => {
    if (outcome.changed) show();
    if (outcome.summary !== "") memo.textContent = replaceLastLine(memo.textContent ?? "", outcome.summary);
    controls.enable(outcome.possible);
    if (!outcome.possible.share) shareNote.hidden = true;
    sizes[outcome.chosenSize === 4 ? 0 : 1].checked = true;
    more.show(outcome);
    lettergrid.mark(outcome.marks.rows);
    statsGrid.mark(outcome.marks.letterColumns);
    if (outcome.possible.share) defineWords(outcome.ended);
    if (outcome.current) lettergrid.moveOn(outcome.current.col, outcome.current.row);
    address.showId(game.id());
    announcer.say([outcome.said, showNotice(outcome)].filter((text) => text !== "").join(" "));
    if (outcome.save) {
      // What the player keeps may have changed: the statistics with it.
      more.showTotals(game.totalsRows());
      saved.store();
    }
    for (let i = 0; i < outcome.beeps; ++i) beep();
    messages.show(outcome.messages);
  };

  // The erase key right after a letter that moved the current cell on takes
  // that letter back, as a phone keyboard's backspace does (the cell moved
  // on to is empty).
  let lastTyped: { at: CellAt; movedTo: CellAt } | undefined;
  const typeKey = (code: number) => {
    const at = { col: lettergrid.col, row: lettergrid.row };
    const back = lastTyped;
    lastTyped = undefined;
    const here = back && back.movedTo.col === at.col && back.movedTo.row === at.row;
    if (code === kBackspace && back && here && lettergrid.shown[at.row]?.[at.col]?.trim() === "") {
      lettergrid.moveOn(back.at.col, back.at.row);
      tell(game.key(code, back.at.col, back.at.row));
      return;
    }
    const outcome = game.key(code, at.col, at.row);
    tell(outcome);
    if (outcome.current) lastTyped = { at, movedTo: outcome.current };
  };
  const lettergrid = new Lettergrid(byId("lettergrid"), typeKey, core.spokenCell);
  byId("lettergrid").setAttribute("aria-label", "Puzzle");
  const eraseLabel = byId("erase-label").textContent ?? "";
  const statsGrid = new StatsGrid(byId<HTMLTableElement>("stats-grid"), typeKey, eraseLabel);
  const show = () => {
    lettergrid.show(game.lettergrid(), (col, row) => game.mayFill(col, row));
    statsGrid.show(game.statsGrid());
  };

  // Without a network and never fetched, Today's square says so, and the
  // next click tries again: no other square than the window's.
  let schedule: Promise<void> | undefined;
  const scheduleDays = () =>
    (schedule ??= fetch(kScheduleName).then(
      (response) => (response.ok ? response.text().then((text) => void game.setSchedule(text)) : undefined),
      () => {
        schedule = undefined;
        game.scheduleUnreachable();
      },
    ));
  // I give up asks first: it ends the puzzle, and a run of days' squares;
  // so does Reset statistics.
  const questions: Record<string, Question> = {
    giveup: new Question(byId<HTMLDialogElement>("give-up"), texts.title, texts.giveUpQuestion, {
      yes: texts.giveUpConfirm,
      cancel: texts.giveUpCancel,
    }),
    "reset-statistics": new Question(byId<HTMLDialogElement>("reset-question"), texts.statisticsReset, texts.resetStatisticsQuestion, {
      yes: texts.reset,
      cancel: texts.cancel,
    }),
  };
  // What the page does before a move: Today's square needs the days.
  const before: Record<string, () => Promise<void>> = { today: scheduleDays };
  // Share result copies the result, with the link that opens the puzzle,
  // and says so; where the browser refuses, the text is shown to copy by hand.
  const share = () => {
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
  };
  const own: Record<string, () => void> = { share };
  // A move, with the current cell where the action takes it; a puzzle put
  // on the board takes the focus, so that typed letters land there.
  const act = async (action: ActionInfo) => {
    await before[action.name]?.();
    const outcome = game.act(action.atCell ? `${action.name}@${lettergrid.col},${lettergrid.row}` : action.name);
    tell(outcome);
    if (outcome.found) lettergrid.focus();
  };
  const run = (action: ActionInfo) => {
    if (!action.move) own[action.name]?.();
    else if (questions[action.name]) questions[action.name].ask(() => void act(action));
    else void act(action);
  };
  const controls = new Controls(actions, run, () => lettergrid.focus());
  for (const radio of sizes) radio.addEventListener("change", () => tell(game.act(`size${radio.value}`)));
  // Undo and Redo on a keyboard: Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y.
  document.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey)) return;
    const key = event.key.toLowerCase();
    if (key === "z" && !event.shiftKey) tell(game.act("undo"));
    else if ((key === "z" && event.shiftKey) || key === "y") tell(game.act("redo"));
    else return;
    event.preventDefault();
  });
  // The puzzle's time stops while the page is out of sight. Nothing is
  // drawn of it: its outcome has neither Check's finding nor its marks,
  // which stay shown until the next move.
  const seen = () => {
    if (game.act(document.hidden ? "hide" : "show").save) saved.store();
  };
  document.addEventListener("visibilitychange", seen);

  const bytes = await list;
  const loaded = bytes ? game.loadList(new Uint8Array(bytes), kListName) : game.missingList(kListName);
  if (loaded.messages.length === 0) game.seedFromClock();
  game.setFrequencies(await frequencies);
  // The game played last comes back; a kept record this page cannot read
  // is left as it is, and the notice says so.
  tell(saved.resume());
  more.showTotals(game.totalsRows());
  if (document.hidden) seen();
  showReady();
  lettergrid.focus();
  if (loaded.messages.length > 0) messages.show(loaded.messages);
  else if (asked !== undefined && asked !== game.id()) {
    const left = game.id();
    const opened = game.act(`open:${asked}`);
    address.openedOver(left, game.id());
    tell(opened);
  }
  // A puzzle's link opens its puzzle while the page is open (the browser
  // keeps the one left in its history: Back goes to it as it was left).
  window.addEventListener("hashchange", () => {
    const id = address.askedId();
    if (id !== undefined && id !== game.id()) tell(game.act(`open:${id}`));
  });
}

start().catch(showFailure);
