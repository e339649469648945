#!/usr/bin/env bash
# Draws the same scenes with two builds of the game and compares the pictures pixel by pixel:
# play, decorate mode (the floor faded, a pot held, then the pieces faded; the faded scenes also
# drawn a second time, through the layer's kept picture) and a neighbour's visit. Both runs start
# from one returning player's save, headless, with the same clock and random seed.
#
#   scripts/compare-looks.sh BEFORE_BINARY AFTER_BINARY [OUT_DIR] [TOLERANCE]
#
# Each binary uses the `app` folder next to it. TOLERANCE (default 2) is the largest difference of
# a colour channel that counts as rounding. The pictures and, for each scene that differs, a
# picture of where it differs (magenta over the after picture, dimmed) are left in OUT_DIR.
# Exit status: 0 when every scene is the same within the tolerance, 1 when one differs.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 BEFORE_BINARY AFTER_BINARY [OUT_DIR] [TOLERANCE]" >&2
  exit 2
fi
before=$(realpath "$1")
after=$(realpath "$2")
out=$(realpath -m "${3:-looks}")
tolerance=${4:-2}
here=$(dirname "$(realpath "$0")")
clock=1800000000000
export VELKU_RANDOM_SEED=7

run() {  # binary storage script
  "$1" --headless --storage "$2" --assets "$(dirname "$1")/app" --clock "$clock" --script - <<<"$3" >/dev/null
}

rm -rf "$out"
mkdir -p "$out/save"
# A new player's opening, each scene skipped, then the save made a returning player's.
skip_scene=$'wait-name talkbtn 60\nwait 1\ntap name talkbtn\n'
run "$after" "$out/save" "${skip_scene}wait-name inputTf 10
tap name inputTf
type 벨쿠빵집
tap name confirm
wait-name checkbtn 10
tap name checkbtn
${skip_scene}${skip_scene}wait-state in_game 60"
python3 - "$out/save/configs/default_uid" "$clock" <<'EOF'
import json, sys
path, clock = sys.argv[1], float(sys.argv[2])
with open(path) as f:
    save = json.load(f)
save["quest"] = {"lastNormalIndex": 5}
save["daily_count"] = {"idx": 1, "time": clock}
with open(path, "w") as f:
    json.dump(save, f)
EOF

status=0
for side in before after; do
  binary=${!side}
  cp -r "$out/save" "$out/$side-storage"
  run "$binary" "$out/$side-storage" "wait-state in_game 60
wait 1.6
shot $out/$side-play.png
tap name managementBtn
wait 0.5
tap name decoBtn
wait-state decorate 10
wait 0.5
shot $out/$side-decorate.png
shot $out/$side-decorate-kept.png
tap object QXDECO0251
wait 0.5
shot $out/$side-decorate-held.png
tap name confirm
wait 0.5
tap name active
wait 0.5
shot $out/$side-decorate-floor.png
shot $out/$side-decorate-floor-kept.png
tap name editend
wait-state in_game 10
debug visit-neighbour
wait 0.5
shot $out/$side-visit.png"
done
for scene in play decorate decorate-kept decorate-held decorate-floor decorate-floor-kept visit; do
  python3 "$here/compare-pictures.py" "$out/before-$scene.png" "$out/after-$scene.png" "$out/diff-$scene.png" \
    "$tolerance" "$scene" || status=1
done
exit $status
