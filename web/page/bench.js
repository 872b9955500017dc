// The page's benchmark helper, loaded only for ?bench=N&at=end: plays the
// duel with well-timed taps (the space key when the meter is near its
// middle) until an end panel shows, then lets the game count its frames.
(function () {
  'use strict';
  var ends = ['LevelComplete', 'LevelFailed', 'completePannel', 'failPannel', 'CongratePannel'];
  var started = false;
  function state() {
    if (!window.Module || !Module.calledRun || !Module._slapduel_state) return null;
    try { return JSON.parse(Module.ccall('slapduel_state', 'string')); } catch (e) { return null; }
  }
  function key(type) {
    window.dispatchEvent(new KeyboardEvent(type, { code: 'Space', key: ' ', bubbles: true }));
  }
  function poll() {
    if (started) return;
    var s = state();
    if (s && s.objects) {
      var shown = ends.some(function (n) { return s.objects[n] && s.objects[n].active; });
      if (shown) {
        started = true;
        console.log('bench: end panel shown at frame ' + s.frame);
        // The panel's own entrance settles first.
        setTimeout(function () { Module.ccall('slapduel_bench_start', null); }, 1500);
        return;
      }
      var d = s.duel || {};
      if (d['playerController.action'] && typeof d.meter === 'number' && Math.abs(d.meter - 0.5) < 0.06) {
        key('keydown');
        key('keyup');
      }
    }
    requestAnimationFrame(poll);
  }
  requestAnimationFrame(poll);
})();
