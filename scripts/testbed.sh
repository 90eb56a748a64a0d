# Sourced by the other scripts: a private Xvfb display and a fresh 32-bit Wine prefix.
# Cleans up only what it started.

testbed_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

testbed_start_display() {
  if [ -n "${TESTBED_KEEP_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then return; fi
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  testbed_xvfb_pid=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  return 1
}

testbed_make_prefix() {
  export WINEPREFIX="$1" WINEARCH=win32 WINEDEBUG=-all
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  # No window manager here: unmanaged windows close without Wine's 2 s wait,
  # and a crash must not open a debugger dialog that hangs the run.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
}

testbed_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "${testbed_xvfb_pid:-}" ]; then kill "$testbed_xvfb_pid" 2>/dev/null || true; wait "$testbed_xvfb_pid" 2>/dev/null || true; fi
}
