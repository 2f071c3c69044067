#!/usr/bin/env bash
# The README's language screenshots: the main scene's how-to screen and the start scene's
# continue button under a fresh install's microphone screen, in each language given (default:
# English, Arabic, Thai, Russian, Vietnamese and Greek), as docs/lang-glavna-<language>.png and
# docs/lang-prvaScena-<language>.png.
# Run from anywhere after a build (build/purrhouse).
set -euo pipefail
cd "$(dirname "$0")/../.."
jezici=("$@")
[ ${#jezici[@]} -gt 0 ] || jezici=(Engleski Arapski Tajlandski Ruski Vietnamski Grcki)
for jezik in "${jezici[@]}"; do
    podaci=$(mktemp -d)
    build/purrhouse --headless --no-ads --data-dir "$podaci/glavna" --scene glavna --language "$jezik" \
        --script docs/scripts/how-to.script --screenshot "docs/lang-glavna-$jezik.png"
    build/purrhouse --headless --no-ads --data-dir "$podaci/start" --language "$jezik" --seconds 8 \
        --screenshot "docs/lang-prvaScena-$jezik.png"
    rm -rf "$podaci"
done
