// Start-up times for the benchmark's console (milliseconds since the page's
// navigation began): the game's script run (its downloads started), and
// main() called, once the WebAssembly, the data and the storage are in.
Module['slapduelTimes'] = { script_ms: 0, main_ms: 0 };
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () { Module['slapduelTimes'].script_ms = performance.now(); });
(function () {
  var ready = Module['onRuntimeInitialized'];
  Module['onRuntimeInitialized'] = function () {
    Module['slapduelTimes'].main_ms = performance.now();
    if (ready) ready();
  };
})();

// Runs inside the game's module before main(). The data folder /save is kept
// in the browser in two places, so that a save survives whatever happens the
// moment after it returns:
//  - a journal in localStorage, written synchronously inside the save itself
//    (a reload, a closed tab or a crashed page right after it keeps it);
//  - IndexedDB, the lasting copy, whose write is started inside the save too
//    (it survives the browser being killed once it has landed, a few ms on).
// Every copy of a file carries a generation (one counter for the folder, one
// higher at each save), the time and the SHA-256 of its text. The next start
// takes the newest sound copy of each file, puts it in /save and brings the
// other place up to date. A damaged copy is kept aside under NAME.damaged.
//
// One tab plays with the save at a time: the first holds a Web Lock for as
// long as it runs; another tab says so and offers to take over, and the tab
// handing over saves what it has before it lets go. A tab never writes after
// another has saved a newer copy than its own last one (the journal's
// generation says so): it stops writing and says so instead.
(function () {
  var PREFIX = 'slapduel:';
  var FILE_KEY = PREFIX + 'file:', GENERATION_KEY = PREFIX + 'generation', TAKEOVER_KEY = PREFIX + 'takeover';
  var DB_NAME = 'slapduel-save', STORE = 'files', LOCK = 'slapduel-save';
  var DIR = '/save/';
  var state = Module['slapduelSave'] = {
    generation: 0,    // the newest copy this tab knows of: what it read, or its own last save
    entries: {},      // name -> the newest copy of each file this tab holds
    dirty: {},        // names whose newest copy is not yet known to be in IndexedDB
    problem: '',      // why the progress is not being kept right now ('' while it is)
    notice: '',       // a passing word about the storage (a damaged copy kept aside)
    db: null, opening: null, cleared: false,
    saves: 0, flushed: 0, pending: 0,
    holding: false, handedOver: false
  };

  function local() {
    try { return window.localStorage || null; } catch (e) { return null; }
  }
  function reason(e) { return (e && (e.name || e.message)) || String(e); }
  function digest(text) { return typeof sha256 === 'function' ? sha256(text) : ''; }
  // A stored copy as it was written, or null when it is damaged.
  function sound(v) {
    if (!v || typeof v !== 'object' || typeof v.text !== 'string' || typeof v.digest !== 'string' ||
        !Number.isSafeInteger(v.generation) || v.generation < 0)
      return null;
    return digest(v.text) === v.digest ? v : null;
  }
  function newer(a, b) {
    if (!b) return true;
    return a.generation > b.generation || (a.generation === b.generation && (a.time || 0) > (b.time || 0));
  }
  function tellPage() {
    if (Module['onSaveNotice']) Module['onSaveNotice'](state.problem || state.notice);
  }
  function setProblem(why) {
    if (why === state.problem) return;
    state.problem = why;
    tellPage();
  }
  function passingNotice(text, ms) {
    state.notice = text;
    tellPage();
    setTimeout(function () { if (state.notice === text) { state.notice = ''; tellPage(); } }, ms);
  }
  function tellTabs(kind) {
    if (Module['onOtherTab']) Module['onOtherTab'](kind);
  }

  // ---- the journal
  function storedGeneration() {
    var ls = local();
    try { return ls ? (parseInt(ls.getItem(GENERATION_KEY), 10) || 0) : 0; } catch (e) { return 0; }
  }
  function readJournal() {
    var out = {}, ls = local();
    if (!ls) return out;
    try {
      for (var i = 0; i < ls.length; ++i) {
        var key = ls.key(i);
        if (key.indexOf(FILE_KEY) !== 0) continue;
        var copy = null;
        try { copy = sound(JSON.parse(ls.getItem(key))); } catch (e) { copy = null; }
        if (copy) out[key.slice(FILE_KEY.length)] = copy;
        else console.warn('The journal copy of ' + key.slice(FILE_KEY.length) + ' is damaged: it is left out');
      }
    } catch (e) {
      console.warn('The journal of the progress cannot be read (' + reason(e) + ')');
    }
    return out;
  }
  function writeJournal(name, copy) {
    var ls = local();
    if (!ls) return false;
    try {
      ls.setItem(FILE_KEY + name, JSON.stringify(copy));
      if (copy.generation > storedGeneration()) ls.setItem(GENERATION_KEY, String(copy.generation));
      return true;
    } catch (e) {
      console.warn('The journal of the progress cannot be written (' + reason(e) + ')');
      return false;
    }
  }

  // ---- IndexedDB
  function openDb(done) {
    var idb = null;
    try { idb = window.indexedDB || null; } catch (e) { idb = null; }
    if (!idb) return done(null, 'this browser gives the page no storage (IndexedDB)');
    var req;
    try { req = idb.open(DB_NAME, 1); } catch (e) { return done(null, 'the browser storage cannot be opened (' + reason(e) + ')'); }
    req.onupgradeneeded = function () { req.result.createObjectStore(STORE); };
    req.onerror = function () { done(null, 'the browser storage cannot be opened (' + reason(req.error) + ')'); };
    req.onsuccess = function () {
      var db = req.result;
      // The browser closes the connection when the site's storage is cleared.
      db.onclose = function () {
        if (state.db !== db) return;
        state.db = null;
        state.cleared = true;
        for (var name in state.entries) state.dirty[name] = true;
        setProblem('the browser storage was cleared');
      };
      db.onversionchange = function () { db.close(); if (state.db === db) state.db = null; };
      done(db, '');
    };
  }
  // Calls use(db) with an open connection, opening one again when needed.
  function withDb(use) {
    if (state.db) return use(state.db);
    if (state.opening) { state.opening.push(use); return; }
    state.opening = [use];
    openDb(function (db, why) {
      var waiting = state.opening;
      state.opening = null;
      if (!db) { setProblem(why); return; }
      state.db = db;
      waiting.forEach(function (u) { u(db); });
    });
  }
  function readDb(db, done) {
    var found = {}, damaged = {}, tx;
    try { tx = db.transaction(STORE, 'readonly'); } catch (e) { return done(null, null, reason(e)); }
    var cursor = tx.objectStore(STORE).openCursor();
    cursor.onsuccess = function () {
      var c = cursor.result;
      if (!c) return;
      var name = String(c.key);
      if (!/\.damaged$/.test(name)) {
        var copy = sound(c.value);
        if (copy) found[name] = copy;
        else damaged[name] = c.value;
      }
      c.continue();
    };
    tx.oncomplete = function () { done(found, damaged, ''); };
    tx.onabort = function () { done(null, null, 'the browser storage cannot be read (' + reason(tx.error) + ')'); };
  }
  function keepAside(damaged) {
    withDb(function (db) {
      try {
        var tx = db.transaction(STORE, 'readwrite'), st = tx.objectStore(STORE);
        Object.keys(damaged).forEach(function (name) {
          st.put(damaged[name], name + '.damaged');
          st.delete(name);
        });
      } catch (e) {
        console.warn('The damaged copy cannot be kept aside (' + reason(e) + ')');
      }
    });
  }
  // Sends every dirty copy to IndexedDB in one transaction, committed at once:
  // it lands a few milliseconds after the save, with nothing to wait for.
  function flush() {
    var names = Object.keys(state.dirty);
    if (!names.length || state.handedOver) return;
    state.pending++;
    withDb(function (db) {
      var tx, sent = {};
      try {
        tx = db.transaction(STORE, 'readwrite', { durability: 'relaxed' });
        var st = tx.objectStore(STORE);
        names.forEach(function (name) {
          sent[name] = state.entries[name];
          st.put(sent[name], name);
        });
        if (tx.commit) tx.commit();
      } catch (e) {
        state.pending--;
        state.db = null;  // closing or gone: the next save opens it again
        setProblem('the browser storage refused the save (' + reason(e) + ')');
        return;
      }
      tx.oncomplete = function () {
        state.pending--;
        state.flushed++;
        for (var name in sent) if (state.entries[name] === sent[name]) delete state.dirty[name];
        if (state.cleared) {
          // Written again from this tab's copies: the journal too.
          state.cleared = false;
          for (var n in state.entries) writeJournal(n, state.entries[n]);
        }
        if (!Object.keys(state.dirty).length) setProblem('');
      };
      tx.onabort = function () {
        state.pending--;
        // The next save tries again on a fresh connection (a browser may keep
        // judging an old one by the space it had).
        if (state.db === db) { state.db = null; try { db.close(); } catch (e) {} }
        setProblem(tx.error && tx.error.name === 'QuotaExceededError' ? 'the browser storage is full'
                   : 'the browser storage refused the save (' + reason(tx.error) + ')');
      };
    });
  }
  // Once nothing is on its way to IndexedDB (or after two seconds at most).
  function whenFlushed(then) {
    var end = Date.now() + 2000;
    (function wait() {
      if (state.pending === 0 || Date.now() > end) then();
      else setTimeout(wait, 20);
    })();
  }

  // ---- the start: the newest sound copy of each file into /save
  function reconcile(journal, stored, damaged) {
    var names = {};
    Object.keys(journal).concat(Object.keys(stored), Object.keys(damaged)).forEach(function (n) { names[n] = true; });
    state.generation = storedGeneration();
    Object.keys(names).forEach(function (name) {
      if (name.indexOf('/') >= 0) return;
      var a = stored[name], b = journal[name];
      var best = a && newer(a, b) ? a : b || a;
      if (!best) {
        // Only a damaged copy: the game meets it as a damaged save file.
        var v = damaged[name], text = '';
        try { text = typeof v === 'string' ? v : v && typeof v.text === 'string' ? v.text : JSON.stringify(v); } catch (e) {}
        FS.writeFile(DIR + name, text || 'damaged');
        return;
      }
      FS.writeFile(DIR + name, best.text);
      state.entries[name] = best;
      if (best.generation > state.generation) state.generation = best.generation;
      if (a !== best) state.dirty[name] = true;
      if (b !== best) writeJournal(name, best);
    });
    if (Object.keys(damaged).length) {
      keepAside(damaged);
      passingNotice('A damaged copy of the progress in this browser was kept aside', 10000);
    }
    flush();
  }
  // What IndexedDB holds, read as soon as this script runs so that the read
  // goes on while the WebAssembly downloads and compiles. A database that
  // does not exist yet (a first visit) is not made here: opening it would
  // create it, which keeps the browser busy just as the page asks for its
  // first picture; the first save makes it.
  function readStored(done) {
    var finished = false;
    var finish = function (stored, damaged) {
      if (finished) return;
      finished = true;
      done(stored || {}, damaged || {});
    };
    // Storage that never answers does not hold the start.
    setTimeout(function () {
      if (!finished) { setProblem('the browser storage does not answer'); finish(null, null); }
    }, 5000);
    var open = function () {
      openDb(function (db, why) {
        if (!db) { setProblem(why); return finish(null, null); }
        state.db = db;
        readDb(db, function (stored, damaged, why2) {
          if (!stored) setProblem(why2);
          finish(stored, damaged);
        });
      });
    };
    var idb = null;
    try { idb = window.indexedDB || null; } catch (e) { idb = null; }
    if (!idb || typeof idb.databases !== 'function') return open();
    var listed;
    try { listed = idb.databases(); } catch (e) { return open(); }
    listed.then(function (list) {
      if (list.some(function (d) { return d.name === DB_NAME; })) open();
      else finish({}, {});
    }, open);
  }

  // ---- a save, from the game's crash-safe write (browser_storage.cpp)
  Module['slapduelKeep'] = function (path) {
    if (path.indexOf(DIR) !== 0 || path.indexOf('/', DIR.length) >= 0) return;
    if (state.handedOver) return;
    if (storedGeneration() > state.generation) return otherTabPlayed();
    var text;
    try { text = FS.readFile(path, { encoding: 'utf8' }); } catch (e) { return; }
    var name = path.slice(DIR.length);
    var copy = { generation: state.generation + 1, time: Date.now(), digest: digest(text), text: text };
    state.generation = copy.generation;
    state.entries[name] = copy;
    state.dirty[name] = true;
    state.saves++;
    writeJournal(name, copy);
    flush();
    try { window.dispatchEvent(new CustomEvent('slapduel-saved', { detail: { name: name, generation: copy.generation } })); } catch (e) {}
  };

  // ---- one tab at a time
  var channel = null;
  try { channel = new BroadcastChannel(LOCK); } catch (e) { channel = null; }
  function leaveNow() {
    try { if (Module['calledRun'] && Module['_slapduel_leave']) Module['_slapduel_leave'](); } catch (e) {}
  }
  function stopHere(kind) {
    state.handedOver = true;
    state.holding = false;
    try { if (Module['pauseMainLoop']) Module['pauseMainLoop'](); } catch (e) {}
    tellTabs(kind);
  }
  function otherTabPlayed() {
    if (state.handedOver) return;
    console.warn('The progress was saved in another tab since this one started: this tab saves nothing more');
    stopHere('moved');
    if (state.release) state.release();
  }
  function handOver() {
    if (!state.holding) return;
    // What the game keeps on leaving is written while this tab still holds the save.
    leaveNow();
    stopHere('moved');
    whenFlushed(function () { if (state.release) state.release(); });
  }
  if (channel) channel.onmessage = function (e) { if (e.data && e.data.type === 'takeover') handOver(); };

  var starting = null;  // the start of this tab's game, once it holds the save
  function held() {
    state.holding = true;
    tellTabs('');
    if (starting) { var go = starting; starting = null; go(); }
    return new Promise(function (release) { state.release = release; });
  }
  function lost(e) {
    // Taken by force by a tab that got no answer: this one stops at once.
    if (e && e.name === 'AbortError' && !state.handedOver) stopHere('moved');
  }
  Module['slapduelTakeOver'] = function () {
    if (state.handedOver || !navigator.locks) {
      // This tab's memory is older than the save: it starts afresh.
      try { sessionStorage.setItem(TAKEOVER_KEY, '1'); } catch (e) {}
      location.reload();
      return;
    }
    if (channel) channel.postMessage({ type: 'takeover' });
    var waiting = new AbortController();
    navigator.locks.request(LOCK, { signal: waiting.signal }, held).catch(lost);
    // A tab that does not answer (frozen, or hung) gives the save up anyway.
    setTimeout(function () {
      if (state.holding) return;
      waiting.abort();
      navigator.locks.request(LOCK, { steal: true }, held).catch(lost);
    }, 3000);
  };
  function holdTheSave(start) {
    if (!navigator.locks) return start();
    starting = start;
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) return held();
      tellTabs('waiting');
      var asked = false;
      try { asked = sessionStorage.getItem(TAKEOVER_KEY) === '1'; sessionStorage.removeItem(TAKEOVER_KEY); } catch (e) {}
      if (asked) Module['slapduelTakeOver']();
    }).catch(lost);
  }

  // The start: the save is held and read at once; just before main() the
  // newest sound copy of each file goes into /save, the journal read then
  // (it is written synchronously, so it is never behind what was read).
  var read = null, whenRead = null;
  holdTheSave(function () {
    // So that the browser does not evict the save under storage pressure.
    try { if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {}); } catch (e) {}
    readStored(function (stored, damaged) {
      read = { stored: stored, damaged: damaged };
      if (whenRead) whenRead();
    });
  });
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/save');
    var fill = function () {
      try { reconcile(readJournal(), read.stored, read.damaged); } catch (e) { console.warn('The progress cannot be read back (' + reason(e) + ')'); }
    };
    if (read) return fill();
    addRunDependency('slapduel-save');
    whenRead = function () { fill(); removeRunDependency('slapduel-save'); };
  });

  // Leaving the page saves what the game holds, before the handler returns
  // (a hidden page does the same through the game's own visibility handler).
  window.addEventListener('pagehide', leaveNow);
  document.addEventListener('freeze', leaveNow);
})();

// Browsers keep sound off until the player touches the page, and on phones
// only the end of a touch (not its start) counts: every audio context the
// game opens is resumed at the first such gesture.
(function () {
  if (typeof window === 'undefined' || !(window.AudioContext || window.webkitAudioContext)) return;
  var contexts = [];
  var Original = window.AudioContext || window.webkitAudioContext;
  function Tracked(options) {
    var ctx = new Original(options);
    contexts.push(ctx);
    return ctx;
  }
  Tracked.prototype = Original.prototype;
  window.AudioContext = Tracked;
  if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  function unlock() {
    var waiting = contexts.filter(function (c) { return c.state === 'suspended'; });
    waiting.forEach(function (c) { c.resume(); });
    Module['slapduelSoundUnlocked'] = contexts.length > 0;
    if (contexts.length > 0) ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
      document.removeEventListener(type, unlock, true);
    });
  }
  ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, unlock, true);
  });
})();
