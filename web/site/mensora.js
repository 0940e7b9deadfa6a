// The browser page: the window's controls, built from data.js, bound to the
// model in mensora_core.js. As in the window, every user event goes into
// the model, and the page then mirrors the model's view-state; it keeps no
// second copy of it.
"use strict";

(function () {
  const data = MENSORA_DATA;
  const storageKeys = { decimals: "mensora.decimals", unit: "mensora.unit", tape: "mensora.tape", archive: "mensora.tape.archive" };
  const languages = ["en", "de", "fr", "es"];
  const aboutPage = data.tabs.findIndex((tab) => tab.about);

  // The language: ?lang= first, then the browser's languages, then English.
  function chooseLanguage() {
    const requested = new URLSearchParams(location.search).get("lang");
    const wanted = (requested ? [requested] : []).concat(navigator.languages || [navigator.language || "en"]);
    for (const code of wanted) {
      const language = String(code).split(/[-_]/)[0].toLowerCase();
      if (languages.includes(language)) return language;
    }
    return "en";
  }
  const language = chooseLanguage();
  const writesComma = language !== "en";
  // The first view's texts come with the page; the other pages' are added
  // as the model is read.
  const catalogue = { ...data.startTexts[language] };

  function tr(context, source, disambiguation) {
    const shown = catalogue[context + "\u0004" + source + "\u0004" + (disambiguation || "")];
    return shown === undefined ? source : shown;
  }
  // A page's text: filed under the page, or under "Shapes" where pages share it.
  function pageText(context, source, disambiguation) {
    const shown = tr(context, source, disambiguation);
    return shown !== source ? shown : tr("Shapes", source, disambiguation);
  }

  // Writes a caption with "&" accelerators into `element`: the letter after
  // a single "&" underlined and returned, "&&" shown as "&".
  function setCaption(element, caption) {
    element.textContent = "";
    let accelerator = "";
    let plain = "";
    for (let i = 0; i < caption.length; ++i) {
      if (caption[i] === "&" && i + 1 < caption.length) {
        ++i;
        if (caption[i] !== "&" && !accelerator) {
          element.append(plain);
          plain = "";
          const letter = document.createElement("u");
          letter.className = "accel";
          letter.textContent = caption[i];
          element.append(letter);
          accelerator = caption[i].toLowerCase();
          continue;
        }
      }
      plain += caption[i];
    }
    element.append(plain);
    return accelerator;
  }
  function plainCaption(caption) {
    return caption.replace(/&(.)/g, "$1");
  }

  function element(tag, properties, parent) {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    if (parent) parent.append(made);
    return made;
  }
  function place(target, rect) {
    target.style.left = rect[0] + "px";
    target.style.top = rect[1] + "px";
    target.style.width = rect[2] + "px";
    target.style.height = rect[3] + "px";
  }

  // The window's places for a form's fixed controls (data.forms), set when
  // the form is first shown. The window places a control from its parent's
  // outer corner, the page from inside the parent's bevel. A form's own
  // frame is laid out by the page, below the menu bar or as a box in the
  // middle, and takes only its size.
  const formIds = {
    main: (name) => name,
    about: (name) => name,
    help: (name) => (name === "HelpForm" ? name : "HelpForm-" + name),
  };
  const frames = new Set(["ClientArea", "HelpForm"]);
  const placedForms = new Set();
  function placeForm(form) {
    if (placedForms.has(form)) return;
    placedForms.add(form);
    const idOf = formIds[form];
    const controls = data.forms[form].map(([name, parent, rect]) => ({
      name, rect, target: document.getElementById(idOf(name)), parent: frames.has(parent) ? null : document.getElementById(idOf(parent)),
    }));
    // Every bevel is read before any place is set, so that the styles are
    // worked out once.
    const bevels = new Map(controls.filter((control) => control.parent).map((control) => {
      const style = getComputedStyle(control.parent);
      return [control.parent, [parseFloat(style.borderLeftWidth), parseFloat(style.borderTopWidth)]];
    }));
    for (const { name, rect, target, parent } of controls) {
      if (frames.has(name)) {
        target.style.width = rect[2] + "px";
        target.style.height = rect[3] + "px";
        continue;
      }
      const [left, top] = parent ? bevels.get(parent) : [0, 0];
      place(target, [rect[0] - left, rect[1] - top, rect[2], rect[3]]);
    }
  }

  let core = null;
  // What the user does before the model runs waits here, in order, and is
  // carried out through the model as soon as it runs.
  const waiting = [];
  function whenModelRuns(work) {
    if (core) work();
    else waiting.push(work);
  }
  // Until the first view is shown the page shows its top, where the first
  // entry is: the first focus needs no layout to bring it into view.
  let started = false;
  const call = (name, returns, types, values) => core.ccall(name, returns, types, values);
  const state = () => JSON.parse(call("mensora_state", "string", [], []));

  // The controls of each calculator page, by role.
  const pages = [];
  let mirroring = false;
  let messageOpen = false;

  function buildPage(index) {
    const definition = data.pages[index];
    const names = definition.names;
    const places = definition.places;
    const sheet = document.getElementById("TabSheet" + (index + 1));
    const context = definition.textContext;
    const controls = { definition, sheet, entries: [], captions: [], items: [], pictures: [], options: [] };

    function buildEntries() {
      for (let entry = 0; entry < definition.entryCount; ++entry) {
        const caption = element("label", { id: names.entryCaption + (entry + 1), className: "entry-caption" }, sheet);
        place(caption, places.entryCaptions[entry]);
        const input = element("input", {
          id: names.entry + (entry + 1), className: "entry", type: "text", inputMode: "decimal",
          autocomplete: "off", spellcheck: false, maxLength: definition.maxLength,
        }, sheet);
        caption.htmlFor = input.id;
        if (definition.entryHint) input.title = pageText(context, definition.entryHint);
        place(input, places.entries[entry]);
        bindEntry(index, entry, input);
        controls.entries.push(input);
        controls.captions.push(caption);
      }
    }
    function buildShapeList() {
      const list = element("fieldset", { id: names.shapeList, className: "shape-list" }, sheet);
      place(list, places.shapeList);
      element("legend", { textContent: tr("mensora::PageBinding", "Shape") }, list);
      list.title = tr("mensora::PageBinding", "Choose the shape to work out; the arrow keys move between shapes");
      const top = 8, bottom = 4;
      const slot = Math.floor((places.shapeList[3] - top - bottom) / definition.items.length);
      definition.items.forEach((item, i) => {
        const label = element("label", {}, list);
        label.style.top = (top + i * slot + Math.floor((slot - 17) / 2)) + "px";
        const radio = element("input", { type: "radio", name: names.shapeList, id: names.shapeList + "Item" + i, value: String(i) }, label);
        label.append(pageText(context, item));
        bindShapeItem(index, i, radio, label);
        controls.items.push(radio);
      });
    }
    if (definition.shapeListFirstInTabOrder) {
      buildShapeList();
      buildEntries();
    } else {
      buildEntries();
      buildShapeList();
    }
    definition.options.forEach((option, i) => {
      const label = element("label", { id: option.name, className: "option" }, sheet);
      place(label, option.place);
      const box = element("input", { type: "checkbox", id: option.name + "Box" }, label);
      label.append(pageText(context, option.caption));
      box.addEventListener("click", (event) => {
        event.preventDefault();
        act(() => call("mensora_option_clicked", null, ["number", "number"], [index, i]));
      });
      controls.options.push(box);
    });

    const descriptionPanel = element("div", { id: names.descriptionPanel, className: "raised description-panel" }, sheet);
    place(descriptionPanel, places.descriptionPanel);
    controls.description = element("div", { id: names.description, className: "description" }, descriptionPanel);
    controls.description.setAttribute("aria-label", tr("mensora::PageBinding", "About the shape"));
    place(controls.description, places.description);
    controls.description.addEventListener("mousedown", (event) => {
      event.preventDefault();
      act(() => call("mensora_description_pressed", null, ["number"], [index]));
    });

    const frame = element("div", { id: names.frame, className: "frame" }, sheet);
    place(frame, places.frame);
    frame.setAttribute("aria-hidden", "true");
    for (const picture of definition.pictures) {
      // Read once laid out, not while the page is getting ready.
      const image = element("img", { id: picture.name, className: "picture " + picture.fit, hidden: true, loading: "lazy" }, sheet);
      image.alt = pageText(context, picture.text);
      image.title = picture.text.startsWith("Formula")
        ? tr("mensora::PageBinding", "How the answer is worked out from the measures")
        : tr("mensora::PageBinding", "The shape with its measures marked by their letters");
      place(image, picture.place);
      image.dataset.file = picture.file;
      controls.pictures.push(image);
    }
    const answerCaption = element("div", { id: names.answerCaption, className: "answer-caption" }, sheet);
    place(answerCaption, places.answerCaption);
    answerCaption.textContent = pageText(context, definition.answerCaption);
    controls.answer = element("output", { id: names.answer, className: "answer" }, sheet);
    controls.answer.setAttribute("role", "status");
    controls.answer.setAttribute("aria-live", "polite");
    controls.answer.setAttribute("aria-label", tr("mensora::PageBinding", "Answer"));
    controls.answer.style.fontSize = definition.answerPixelHeight + "px";
    place(controls.answer, places.answer);
    // In the answer's typeface and colour, so that it reads as its end.
    controls.answerUnit = element("div", { id: names.answerUnit, className: "answer answer-unit", hidden: true }, sheet);
    controls.answerUnit.setAttribute("role", "note");
    controls.answerUnit.setAttribute("aria-label", tr("mensora::PageBinding", "Unit of the answer"));
    controls.answerUnit.style.fontSize = definition.answerPixelHeight + "px";
    place(controls.answerUnit, places.answerUnit);
    for (const note of definition.notes) {
      const label = element("div", { id: note.name, className: "note" + (note.family === "Symbol" ? " symbol" : "") }, sheet);
      label.textContent = note.text[writesComma ? 1 : 0];
      label.style.fontSize = note.pixelHeight + "px";
      label.style.textAlign = note.alignRight ? "right" : "left";
      place(label, note.place);
    }
    controls.calculate = button(names.calculateButton, definition.calculateCaption, places.calculateButton,
      tr("mensora::PageBinding", "Work out the answer"), () => call("mensora_calculate", null, ["number"], [index]));
    if (definition.calculateHint) controls.calculate.title = pageText(context, definition.calculateHint);
    controls.clear = button(names.clearButton, definition.clearCaption, places.clearButton,
      tr("mensora::PageBinding", "Empty the entries and the answer"), () => call("mensora_clear", null, ["number"], [index]));
    const titlePanel = element("div", { id: names.titlePanel, className: "raised title-panel" }, sheet);
    place(titlePanel, places.titlePanel);
    controls.title = element("div", { id: names.title, className: "title" }, titlePanel);
    place(controls.title, places.title);

    function button(id, caption, rect, description, work) {
      const made = element("button", { id, type: "button", tabIndex: -1 }, sheet);
      made.accessKey = setCaption(made, pageText(context, caption));
      made.setAttribute("aria-description", description);
      place(made, rect);
      // The button takes no focus: the model says where the focus goes.
      made.addEventListener("mousedown", (event) => event.preventDefault());
      made.addEventListener("click", () => act(work));
      return made;
    }
    pages[index] = controls;
  }

  // Mouse and keys on a shape item: a press, then a release, as the window
  // sees them; the arrow keys select without a release.
  function bindShapeItem(page, index, radio, label) {
    let pressed = false;
    const press = (event) => {
      if (event.button !== 0 && event.button !== 2) return;
      event.preventDefault();
      pressed = true;
      act(() => call("mensora_shape_button_pressed", null, ["number", "number"], [page, index]));
    };
    const release = (event) => {
      if (!pressed) return;
      pressed = false;
      event.preventDefault();
      act(() => call("mensora_shape_button_released", null, ["number", "number", "number"], [page, index, event.button === 0 ? 1 : 0]));
    };
    for (const target of [radio, label]) {
      target.addEventListener("mousedown", press);
      target.addEventListener("mouseup", release);
    }
    label.addEventListener("click", (event) => event.preventDefault());
    radio.addEventListener("change", () => {
      if (!mirroring) act(() => call("mensora_shape_key_selected", null, ["number", "number"], [page, index]));
    });
  }

  // Typing, deleting and pasting, each through the model's entry rules.
  function bindEntry(page, entry, input) {
    input.addEventListener("beforeinput", (event) => {
      const pasted = event.dataTransfer ? event.dataTransfer.getData("text/plain") : event.data || "";
      if (!core) {
        // Held with what it brings; the entry shows it once the model has
        // taken it.
        event.preventDefault();
        const { inputType, data: typedText } = event;
        waiting.push(() => {
          if (!typed(page, entry, input, inputType, typedText, pasted)) deleted(page, entry, input, inputType);
        });
        return;
      }
      if (typed(page, entry, input, event.inputType, event.data, pasted)) event.preventDefault();
    });
    input.addEventListener("input", () => whenModelRuns(() => edited(page, entry, input, input.value, input.selectionStart)));
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter") event.preventDefault(); // Enter does nothing in an entry
      // The keypad's decimal key is the decimal mark whatever the layout
      // prints on it, as in the window; German, French and Spanish layouts
      // give a comma there.
      if (event.code === "NumpadDecimal" && event.key === ",") {
        event.preventDefault();
        whenModelRuns(() => typed(page, entry, input, "insertText", ".", ""));
      }
    });
    // The focus that a closing box hands back is not the user's move: the
    // model then says where it goes.
    input.addEventListener("focus", () => {
      if (!mirroring && !messageOpen) act(() => call("mensora_focus_moved", null, ["number", "string", "number"], [page, "entry", entry]));
    });
  }

  // A key or a paste, through the model's entry rules; false for any other
  // input, which the entry carries out itself.
  function typed(page, entry, input, inputType, typedText, pasted) {
    // Keys held until the model ran go no further once one of them has
    // opened a box, as the window's keys then go to its box.
    if (messageOpen) return true;
    const from = input.selectionStart;
    const to = input.selectionEnd;
    if (inputType === "insertFromPaste" || inputType === "insertFromDrop" || inputType === "insertReplacementText") {
      paste(page, entry, input, from, to, pasted);
      return true;
    }
    if (inputType !== "insertText" || typedText === null) return false;
    let text = input.value;
    let caret = from;
    let end = to;
    for (const character of typedText) {
      const code = call("mensora_typed_character", "number", ["number", "string", "number", "number"],
        [character.charCodeAt(0), text, caret, end]);
      // Refused with a box: what follows is not typed, as "2,5" must not
      // become 25.
      if (code < 0) {
        mirror();
        break;
      }
      if (!code || text.length - (end - caret) >= input.maxLength) continue;
      text = text.slice(0, caret) + String.fromCharCode(code) + text.slice(end);
      caret += 1;
      end = caret;
      edited(page, entry, input, text, caret);
      text = input.value;
      caret = input.selectionStart;
      end = caret;
    }
    return true;
  }

  // A deletion held until the model ran, as the entry would have carried it
  // out: the selection, or else a character, or everything to one side for
  // a word or a line (an entry holds one number).
  function deleted(page, entry, input, inputType) {
    if (!inputType.startsWith("delete")) return;
    const text = input.value;
    let from = input.selectionStart;
    let to = input.selectionEnd;
    if (from === to) {
      const whole = !inputType.startsWith("deleteContent");
      if (inputType.endsWith("Backward")) from = whole ? 0 : Math.max(0, from - 1);
      else to = whole ? text.length : Math.min(text.length, to + 1);
    }
    if (from !== to) edited(page, entry, input, text.slice(0, from) + text.slice(to), from);
  }

  function edited(page, entry, input, text, caret) {
    const edit = JSON.parse(call("mensora_entry_edited", "string", ["number", "number", "string", "number"], [page, entry, text, caret]));
    input.value = edit.text;
    input.setSelectionRange(edit.caret, edit.caret);
  }

  function paste(page, entry, input, from, to, pasted) {
    act(() => {
      const result = call("mensora_entry_pasted", "string", ["number", "number", "number", "number", "string"], [page, entry, from, to, pasted]);
      const edit = JSON.parse(result);
      if (edit) {
        input.value = edit.text;
        input.setSelectionRange(edit.caret, edit.caret);
      }
    });
  }

  // Runs a model operation, then shows what it asked for.
  function act(work) {
    whenModelRuns(() => {
      work();
      mirror();
    });
  }

  function mirror() {
    const now = state();
    mirroring = true;
    decimalItems.forEach((item, count) => item.setAttribute("aria-checked", String(count === now.decimals)));
    unitItems.forEach((item, i) => item.setAttribute("aria-checked", String(unitSymbols[i] === now.unit)));
    now.pages.forEach((view, index) => {
      // A page not yet shown has no controls: it is built when first shown.
      // A page whose view did not change keeps its controls as they are.
      if (!pages[index]) return;
      const shown = JSON.stringify(view);
      if (pages[index].shown === shown) return;
      pages[index].shown = shown;
      mirrorPage(pages[index], view);
    });
    mirroring = false;
    recordShownAnswer();
    if (now.messages.length) {
      showMessages(now.messages, giveFocusBack);
      return;
    }
    moveFocus(now);
  }

  function mirrorPage(controls, view) {
    const definition = controls.definition;
    const context = definition.textContext;
    controls.items.forEach((radio, i) => { radio.checked = i === view.selectedIndex; });
    controls.entries.forEach((input, i) => {
      const entry = view.entries[i];
      if (input.value !== entry.text) input.value = entry.text;
      input.hidden = !entry.visible;
      controls.captions[i].hidden = !entry.visible;
      controls.captions[i].textContent = view.captions[i] ? pageText(context, view.captions[i]) : "";
    });
    controls.title.textContent = view.title.text ? pageText(context, view.title.text, view.title.disambiguation) : "";
    if (controls.answer.value !== view.answer) controls.answer.value = view.answer;
    // The answer gives up the unit's room only while a unit is chosen.
    controls.answerUnit.textContent = view.answerUnit;
    controls.answerUnit.hidden = !view.answerUnit;
    place(controls.answer, view.answerUnit ? definition.places.answerBesideUnit : definition.places.answer);
    controls.description.textContent = view.description ? pageText(context, view.description).replace(/\r/g, "\n") : "";
    controls.pictures.forEach((image, i) => {
      const visible = view.pictureVisible[i];
      // A picture loads when its shape is first shown.
      if (visible && !image.getAttribute("src")) {
        const file = "pictures/" + image.dataset.file;
        image.srcset = file + " 1x, " + file.replace(/\.(\w+)$/, "@2x.$1") + " 2x";
        image.src = file;
      }
      image.hidden = !visible;
    });
    controls.options.forEach((box, i) => {
      box.checked = view.optionChecked[i];
      box.parentElement.hidden = !view.optionVisible[i];
    });
  }

  function moveFocus(now) {
    if (now.activePage === aboutPage || now.focus.page < 0 || messageOpen) return;
    const controls = pages[now.focus.page];
    let target = null;
    switch (now.focus.role) {
      case "entry": target = controls.entries[now.focus.index]; break;
      case "shapeList": target = controls.items.find((radio) => radio.checked) || controls.items[0]; break;
      case "option": target = controls.options[now.focus.index]; break;
      default: break;
    }
    if (target && document.activeElement !== target) {
      mirroring = true;
      target.focus({ preventScroll: !started });
      mirroring = false;
    }
    return target;
  }

  // After a box: the focus where the model has it. The focus that the
  // closing box handed back leaves an entry without a caret for the keys,
  // so it is taken away and given again.
  function giveFocusBack() {
    whenModelRuns(() => {
      const target = moveFocus(state());
      if (target && document.activeElement === target) {
        mirroring = true;
        target.blur();
        target.focus();
        mirroring = false;
      }
    });
  }

  // The boxes a model operation asked for, one after the other; `done`
  // runs when the last is closed.
  let closeMessage = () => {};
  function showMessages(messages, done) {
    const box = document.getElementById("MessageBox");
    const [message, ...rest] = messages;
    const context = data.pages[state().activePage] ? data.pages[state().activePage].textContext : "Shapes";
    const information = message.kind === "information";
    box.className = message.kind;
    document.getElementById("MessageCaption").textContent = information
      ? tr("mensora::MessageBoxes", "Information") : data.identity.application + " v" + data.identity.version;
    document.getElementById("MessageText").textContent = information
      ? pageText(context, message.text)
      : call("mensora_with_full_stop", "string", ["string"], [pageText("Messages", message.text)]);
    messageOpen = true;
    // The dialog's close event comes a task later; OK carries the box's end
    // out at once, so that the focus is where it belongs before the next key.
    let ended = false;
    closeMessage = () => {
      if (ended) return;
      ended = true;
      messageOpen = false;
      if (rest.length) showMessages(rest, done);
      else done();
    };
    box.addEventListener("close", closeMessage, { once: true });
    box.showModal();
    document.getElementById("MessageOK").focus();
  }
  function bindMessageBox() {
    const box = document.getElementById("MessageBox");
    document.getElementById("MessageOK").addEventListener("click", () => {
      box.close();
      closeMessage();
    });
  }

  // The tape: the records in the browser's storage, the newest 1,000 of
  // them; older ones go into the archive beside it.
  function storeArchived(archived) {
    if (!archived) return;
    const kept = localStorage.getItem(storageKeys.archive) || call("mensora_archive_header", "string", [], []);
    localStorage.setItem(storageKeys.archive, kept + archived);
  }
  function localTime() {
    const now = new Date();
    const two = (n) => String(Math.abs(n)).padStart(2, "0");
    const offset = -now.getTimezoneOffset();
    return now.getFullYear() + "-" + two(now.getMonth() + 1) + "-" + two(now.getDate()) + "T" + two(now.getHours()) + ":"
      + two(now.getMinutes()) + ":" + two(now.getSeconds()) + (offset < 0 ? "-" : "+") + two(Math.trunc(offset / 60)) + ":" + two(offset % 60);
  }
  function recordShownAnswer() {
    const shown = JSON.parse(call("mensora_take_shown_answer", "string", [], []));
    if (!shown) return;
    const definition = data.pages[shown.page];
    const title = pageText(definition.textContext, shown.title.text, shown.title.disambiguation);
    const option = shown.option.text ? pageText(definition.textContext, shown.option.text, shown.option.disambiguation) : "";
    const capacity = tr("Shapes", "Capacity");
    const result = JSON.parse(call("mensora_record", "string", ["string", "string", "string", "string", "string"],
      [localTime(), tabCaptions[shown.page], title, option, capacity]));
    localStorage.setItem(storageKeys.tape, result.tape);
    storeArchived(result.archived);
    if (document.getElementById("WorkingForm").open) showRecords();
  }

  function showRecords() {
    const list = document.getElementById("WorkingRecords");
    list.textContent = "";
    for (const record of JSON.parse(call("mensora_tape_lines", "string", [], []))) {
      const item = element("li", {}, list);
      element("div", { className: "heading", textContent: record.heading }, item);
      const lines = element("div", { className: "lines" }, item);
      record.lines.forEach((line, i) => {
        // The title and the answer asked for stand in bold.
        const bold = i === 0 || i === record.answerLine;
        element("div", { className: bold ? "line bold" : "line", textContent: line }, lines);
      });
    }
    list.scrollTop = list.scrollHeight;
    const note = document.getElementById("WorkingArchiveNote");
    note.hidden = !localStorage.getItem(storageKeys.archive);
    note.textContent = tr("mensora::Tape", "Older records are kept in %1.").replace("%1", "localStorage \u201c" + storageKeys.archive + "\u201d");
  }

  function download(name, text, type) {
    const link = element("a", { download: name, href: URL.createObjectURL(new Blob([text], { type })) });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function bindWorking() {
    const form = document.getElementById("WorkingForm");
    document.getElementById("Working1").addEventListener("click", () => whenModelRuns(() => {
      showRecords();
      form.showModal();
    }));
    document.getElementById("CopyWorking").addEventListener("click", () => {
      navigator.clipboard.writeText(call("mensora_tape_plain", "string", [], []));
    });
    const save = document.getElementById("SaveWorkingDialog");
    document.getElementById("SaveWorking").addEventListener("click", () => save.showModal());
    save.addEventListener("close", () => {
      const base = tr("mensora::WorkingForm", "/working").replace(/^\//, "");
      if (save.returnValue === "csv") download(base + ".csv", call("mensora_tape_csv", "string", [], []), "text/csv");
      if (save.returnValue === "txt") download(base + ".txt", call("mensora_tape_plain", "string", [], []), "text/plain");
      save.returnValue = "";
    });
    document.getElementById("PrintWorking").addEventListener("click", () => window.print());
    const clearQuestion = document.getElementById("ClearWorkingDialog");
    document.getElementById("ClearWorking").addEventListener("click", () => {
      clearQuestion.showModal();
      document.getElementById("ClearNo").focus();
    });
    // As in the window's question boxes, the underlined letter answers, with
    // Alt or alone.
    clearQuestion.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.metaKey) return;
      const answer = [...clearQuestion.querySelectorAll("button")].find((button) => button.dataset.accelerator === event.key.toLowerCase());
      if (answer) {
        event.preventDefault();
        answer.click();
      }
    });
    // Carried out with the answer, not a task later with the box's close
    // event, so that the next key finds the tape emptied.
    clearQuestion.querySelector("form").addEventListener("submit", (event) => {
      if (event.submitter.value !== "yes") return;
      call("mensora_tape_clear", null, [], []);
      localStorage.setItem(storageKeys.tape, call("mensora_tape_csv", "string", [], []));
      showRecords();
    });
  }

  // A menu of the menu bar: its opener, and items of ticks, checked in
  // mirror() as the model says. In an open menu the arrow keys move, an
  // underlined letter chooses and Escape closes, as in the window.
  function bindMenu(openerId, menuId, entries) {
    const opener = document.getElementById(openerId);
    const menu = document.getElementById(menuId);
    const close = () => { menu.hidden = true; opener.setAttribute("aria-expanded", "false"); };
    const items = entries.map(({ id, caption, choose }) => {
      const item = element("button", { id, type: "button" }, menu);
      item.setAttribute("role", "menuitemcheckbox");
      item.dataset.accelerator = setCaption(item, caption);
      item.addEventListener("click", () => {
        close();
        choose();
      });
      return item;
    });
    opener.addEventListener("click", () => {
      const opening = menu.hidden;
      menu.hidden = !opening;
      opener.setAttribute("aria-expanded", String(opening));
      if (opening) (items.find((item) => item.getAttribute("aria-checked") === "true") || items[0]).focus();
    });
    menu.addEventListener("keydown", (event) => {
      const at = items.indexOf(document.activeElement);
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        items[(at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length].focus();
      } else if (event.key === "Escape") {
        close();
        opener.focus();
      } else if (event.key.length === 1 && !event.ctrlKey) {
        const chosen = items.find((item) => item.dataset.accelerator === event.key.toLowerCase());
        if (chosen) {
          event.preventDefault();
          chosen.click();
        }
      }
    });
    document.addEventListener("mousedown", (event) => {
      if (!menu.hidden && !menu.contains(event.target) && event.target !== opener) close();
    });
    return items;
  }

  // The decimal menu, DP0 to DP10, and the unit menu: "no unit", then the
  // units by their symbols, the same in every language.
  const decimalCaptions = ["  &No Decimal point"].concat(
    Array.from({ length: 9 }, (_, i) => "  &" + (i + 1) + " decimal point"), ["1&0 decmial point"]);
  let decimalItems = [];
  let unitItems = [];
  const unitSymbols = data.unitSymbols;
  function bindMenus() {
    decimalItems = bindMenu("Defaults1", "DecimalMenu", decimalCaptions.map((caption, count) => ({
      id: "DP" + count,
      caption: tr("mensora::MainMenu", caption),
      choose() {
        localStorage.setItem(storageKeys.decimals, String(count));
        act(() => call("mensora_choose_decimals", null, ["number"], [count]));
      },
    })));
    unitItems = bindMenu("Units1", "UnitMenu", unitSymbols.map((symbol) => ({
      id: "Unit" + (symbol ? symbol.toUpperCase() : "None"),
      caption: symbol || tr("mensora::MainMenu", "&No unit"),
      choose() {
        localStorage.setItem(storageKeys.unit, symbol);
        act(() => call("mensora_choose_unit", null, ["string"], [symbol]));
      },
    })));
    const help = document.getElementById("HelpForm");
    const showHelp = () => {
      placeForm("help");
      help.showModal();
      document.getElementById("HelpForm-OKButton").focus();
    };
    document.getElementById("Help1").addEventListener("click", showHelp);
    document.addEventListener("keydown", (event) => {
      if (event.key === "F1") {
        event.preventDefault();
        if (!help.open) showHelp();
      }
      // Alt and the underlined letter open a menu, as in the window.
      if (event.altKey && !event.ctrlKey && event.key.length === 1) {
        for (const id of ["Defaults1", "Units1", "Working1"]) {
          const target = document.getElementById(id);
          if (target.dataset.accelerator === event.key.toLowerCase()) {
            event.preventDefault();
            target.click();
          }
        }
      }
    });
    // No control is bound to Escape: the help closes with OK only.
    help.addEventListener("cancel", (event) => event.preventDefault());
    help.addEventListener("close", giveFocusBack);
    document.getElementById("WorkingForm").addEventListener("close", giveFocusBack);
  }

  // The tabs, as the window's table has them: the calculator pages, then
  // the About page.
  const tabCaptions = [];
  function bindTabs() {
    const list = document.getElementById("PageTabs");
    const sheets = data.tabs.map((definition) => document.getElementById(definition.name));
    const tabs = data.tabs.map((definition, i) => {
      tabCaptions.push(tr("Tabs", definition.caption));
      const tab = element("button", { id: definition.name + "Tab", type: "button" }, list);
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", sheets[i].id);
      sheets[i].setAttribute("aria-labelledby", tab.id);
      tab.accessKey = setCaption(tab, tabCaptions[i]);
      tab.addEventListener("click", () => choose(i));
      return tab;
    });
    // A page is shown with its view, so only once the model runs.
    const choose = (page) => whenModelRuns(() => {
      if (page === aboutPage) placeForm("about");
      else if (!pages[page]) buildPage(page);
      tabs.forEach((tab, i) => {
        tab.setAttribute("aria-selected", String(i === page));
        tab.tabIndex = i === page ? 0 : -1;
        sheets[i].hidden = i !== page;
      });
      act(() => call("mensora_page_control_change", null, ["number"], [page]));
    });
    list.addEventListener("keydown", (event) => {
      const at = tabs.indexOf(document.activeElement);
      if (at < 0 || (event.key !== "ArrowRight" && event.key !== "ArrowLeft")) return;
      const next = (at + (event.key === "ArrowRight" ? 1 : tabs.length - 1)) % tabs.length;
      choose(next);
      whenModelRuns(() => tabs[next].focus());
    });
    tabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === 0));
      tab.tabIndex = i === 0 ? 0 : -1;
    });
  }

  // Fixed texts: data-text="context|source" and data-alt, data-title, data-label.
  function translateFixedTexts() {
    document.documentElement.lang = language;
    for (const target of document.querySelectorAll("[data-text]")) {
      const [context, source] = target.dataset.text.split("|");
      const accelerator = setCaption(target, tr(context, source));
      if (accelerator) target.dataset.accelerator = accelerator;
      // The menu bar's letters are taken below, as the window's menus take
      // them, and a question box's while it is open.
      if (accelerator && target.tagName === "BUTTON" && target.getAttribute("role") !== "menuitem" && !target.closest(".question")) {
        target.accessKey = accelerator;
      }
    }
    for (const [attribute, property] of [["data-alt", "alt"], ["data-title", "title"], ["data-label", "aria-label"]]) {
      for (const target of document.querySelectorAll("[" + attribute + "]")) {
        const [context, source] = target.getAttribute(attribute).split("|");
        target.setAttribute(property, tr(context, source));
      }
    }
    const identity = data.identity;
    const titleWithVersion = identity.application + " v" + identity.version;
    document.title = titleWithVersion;
    document.getElementById("TitleCaption").textContent = identity.application;
    document.getElementById("Label6").textContent = identity.organisation;
    document.getElementById("HelpForm-Label3").textContent = titleWithVersion;
    document.getElementById("HelpForm-Label2").textContent = tr("mensora::HelpForm", "By %1").replace("%1", identity.organisation);
    const helpLines = ["", "There are Four sections to choose from;", "Circle, Area, Surface Area and Volume.", "",
      "For the calculations used in this program \"Pi\" has", "been rounded off to 10 decimal places.", "",
      "Don't forget, this is only to be used as a leaning guide,", "not to be used solely for homework maths, so no cheating.", "",
      "Please NOTE, I am NOT a maths teacher,", "so I will be pleased for any feedback if and", "when errors are found..."];
    document.getElementById("HelpForm-Memo2").textContent = helpLines.map((line) => (line ? tr("mensora::HelpForm", line) : "")).join("\n");
    document.getElementById("HelpForm-Memo2").addEventListener("mousedown", (event) => {
      event.preventDefault();
      document.getElementById("HelpForm-OKButton").focus();
    });
    for (const link of document.querySelectorAll(".link")) link.setAttribute("aria-description", tr("mensora::AboutPage", "Link"));
    const body = ["Please send me free updates of Mensora as they are developed.", "",
      "Where on the planet do you live, and where did you download Mensora from?", ""]
      .map((line) => (line ? tr("mensora::AboutPage", line) : ""));
    const mail = document.getElementById("OxUrlLabel2");
    mail.href = "mailto:help@quillon.example?subject=" + encodeURIComponent(titleWithVersion) + "&body=" + encodeURIComponent(body.join("\r\n"));
  }

  function storedDecimals() {
    const stored = Number.parseInt(localStorage.getItem(storageKeys.decimals) || "0", 10);
    return Number.isInteger(stored) && stored >= 0 && stored <= 10 ? stored : 0;
  }

  // The months as the window's locale writes them in a date ("Dez." in
  // German): the browser's names within a date.
  function shortMonthNames() {
    const form = new Intl.DateTimeFormat(language, { day: "numeric", month: "short", timeZone: "UTC" });
    return Array.from({ length: 12 }, (_, month) =>
      form.formatToParts(new Date(Date.UTC(2026, month, 6))).find((part) => part.type === "month").value);
  }

  // A script of the page's folder, read and run after the page's own.
  function loadScript(file) {
    return new Promise((resolve, reject) => {
      const script = element("script", { src: file, async: false });
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
  }

  // The other calculator pages' texts in the page's language, from a script
  // of their own; English needs none. No page is shown before the model runs.
  function loadPageTexts() {
    if (language === "en") return Promise.resolve();
    return loadScript("texts-" + language + ".js").then(() => Object.assign(catalogue, MENSORA_TEXTS));
  }

  // The model's WebAssembly, decoded by the browser itself where it can.
  function wasmBytes() {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(MENSORA_WASM);
    const text = atob(MENSORA_WASM);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  // The model's scripts are read only once the first view is up, which
  // needs none of them; the WebAssembly then compiles in the background.
  function createModel() {
    return Promise.all([loadScript("mensora_wasm.js"), loadScript("mensora_core.js"), loadPageTexts()]).then(() => createMensoraCore({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasmBytes(), imports).then((made) => receive(made.instance, made.module));
        return {};
      },
    }));
  }

  // The first view comes from data.js, as the model gave it at build time,
  // so the page takes keys while its model is still compiling: they wait,
  // and go through the model's entry rules as soon as it runs.
  function showStartView(unit) {
    const start = data.startView;
    const view = { ...start.page, answerUnit: start.answerUnits[unit] };
    pages[start.activePage].shown = JSON.stringify(view);
    mirroring = true;
    mirrorPage(pages[start.activePage], view);
    mirroring = false;
    moveFocus(start);
  }

  translateFixedTexts();
  bindTabs();
  bindMenus();
  bindWorking();
  bindMessageBox();
  placeForm("main");
  // The first page only; the others are built when first shown.
  buildPage(data.startView.activePage);
  document.getElementById("TMainForm").removeAttribute("aria-busy");
  showStartView(0);
  started = true;
  performance.mark("mensora-ready");
  // The stored unit only labels the empty answer, so it is read once the
  // entry takes keys: the page's first read of its storage is slow. It is
  // still shown in the first frame, which comes after this task.
  const storedUnit = localStorage.getItem(storageKeys.unit) || "";
  const storedUnitIndex = unitSymbols.indexOf(storedUnit);
  if (storedUnitIndex > 0) showStartView(storedUnitIndex);
  createModel().then((module) => {
    core = module;
    call("mensora_start", null, ["number", "number"], [storedDecimals(), writesComma ? 1 : 0]);
    call("mensora_choose_unit", null, ["string"], [storedUnit]);
    call("mensora_time_form", null, ["string", "string"], [tr("mensora::WorkingForm", "d MMM yyyy, HH:mm"), shortMonthNames().join("\n")]);
    storeArchived(call("mensora_tape_load", "string", ["string"], [localStorage.getItem(storageKeys.tape) || ""]));
    act(() => call("mensora_form_activate", null, [], []));
    for (const work of waiting.splice(0)) work();
    // Every control now goes straight to the model.
    document.getElementById("TMainForm").dataset.ready = "true";
    performance.mark("mensora-model");
  });
})();
