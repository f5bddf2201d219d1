# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the program in a virtual X server:
#   demarrexvfb FIRST_DISPLAY LOG_FILE
# starts Xvfb on a display numbered from FIRST_DISPLAY (plus a random offset under 100), sets
# `numero` to that number and `xvfb` to its process, and waits for its socket.
demarrexvfb() {
    numero=$(($1 + RANDOM % 100))
    Xvfb ":$numero" -screen 0 1280x1024x24 -ac -nolisten tcp >"$2" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$numero" ] && break
        sleep 0.1
    done
}
