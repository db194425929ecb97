"""Times runs of an engine that exits at once: through the tool, and through a shell loop.

Usage: run_cost.py BIN_DIR
"""

import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

RUNS = 200
ROUNDS = 15
LIMIT = 1.25

# The command that the tool composes by default, with the folder as $1.
SHELL_LOOP = rf"""
i=0
while [ $i -lt {RUNS} ]; do
    i=$((i + 1))
    sh -c "'$1//glimmerstrand' -project_name Glimmerstrand -video_mode -1 \
        -console_command 'world_load glimmerstrand/glimmerstrand' -extern_plugin CardTelemetry \
        -log_step 0.000000 -mode 0 -iteration $i -preset 0 -batch 1" || exit
done
"""


def seconds(command, folder):
    start = time.perf_counter()
    subprocess.run(command, cwd=folder, check=True)
    return time.perf_counter() - start


def main(bin_dir):
    with tempfile.TemporaryDirectory() as folder:
        for name in ("glimmerstrand_cli", "libVelmora_x64.so"):
            shutil.copy(Path(bin_dir, name), folder)
        shutil.copy(shutil.which("true"), Path(folder, "glimmerstrand"))
        commands = (["./glimmerstrand_cli", "-iterations", str(RUNS)],
                    ["sh", "-c", SHELL_LOOP, "loop", folder])
        rounds = [[seconds(command, folder) for command in commands] for _ in range(ROUNDS)]

    # Starting a process takes a time that drifts, so each round is compared within itself.
    ratio = median(tool / loop for tool, loop in rounds)
    tool, loop = map(median, zip(*rounds))
    print(f"{RUNS} runs: glimmerstrand_cli {tool * 1000:.0f} ms, shell loop {loop * 1000:.0f} ms, "
          f"ratio {ratio:.2f} (limit {LIMIT})")
    return 0 if ratio <= LIMIT else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
