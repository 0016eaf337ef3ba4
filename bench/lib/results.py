# SPDX-License-Identifier: GPL-3.0-or-later
"""bench/RESULTS.md from one run's figures."""

from machine import PEER_NAMES
from stats import growth_exponent, median, ratio

GOALS = {
    "paint_ratio": 1.15,
    "rss_ratio": 1.15,
    "f3_ms": 20.0,
    "idle_frame_percent": 0.1,
    "idle_figures_percent": 0.05,
    "reader_ratio": 10.0,
    # Against the same-widgets floor, the fair floor for the first screen.
    "instructions_ratio": 0.95,
    "rss_over_same_kib": 256.0,
    "paint_ratio_gperiodic": 1.00,
    # Idle CPU no dearer than the same-widgets floor, within what idling varies by.
    "idle_over_same": 1.10,
    "list_times_file": 2.0,
}

# How each screen program is named in the tables, by its key in the run.
NAMES = {"floor": "floor", "text": "text floor", "same": "same-widgets floor",
         "program": "Orbalis"}


def _met(ok):
    return "met" if ok else "**missed**"


def _column(rounds, key):
    return median([r[key] for r in rounds])


def _mega(count):
    return f"{count / 1e6:.1f} M" if count >= 1e6 else f"{count / 1e6:.2f} M"


def goals_section(run):
    """The figures the current goals are set on, each from this run, side by side."""
    program, same = run["program"], run["same"]
    rows = [
        "## Goals",
        "",
        "Each figure taken in this run, Orbalis beside the same-widgets floor (a plain Qt "
        "program that shows what Orbalis's first screen shows: `floor/samewidgets.cpp`) or the "
        "peer named. Instructions are counted by callgrind, which counts the same on a loaded "
        "machine; the wall times move with the machine's load (see its load above).",
        "",
        "| Figure | Orbalis | Against | Now | Goal | |",
        "|---|---|---|---|---|---|",
    ]
    counts = run.get("instructions") or {}
    if "Orbalis" in counts and "same-widgets floor" in counts:
        mine = median([c["paint"] for c in counts["Orbalis"]])
        floor = median([c["paint"] for c in counts["same-widgets floor"]])
        r = ratio(mine, floor)
        rows.append(f"| instructions exec → first paint, ratio to the same-widgets floor "
                    f"| {_mega(mine)} | {_mega(floor)} | {r:.3f} "
                    f"| ≤ {GOALS['instructions_ratio']:.2f} "
                    f"| {_met(r <= GOALS['instructions_ratio'])} |")
    else:
        rows.append("| instructions exec → first paint, ratio to the same-widgets floor "
                    "| not counted | | | | |")
    rss_p, rss_s = _column(program, "rss_kib"), _column(same, "rss_kib")
    over = rss_p - rss_s
    memory_met = over <= GOALS["rss_over_same_kib"]
    rows.append(f"| resident 1.5 s after first paint, over the same-widgets floor "
                f"| {rss_p:.0f} KiB | {rss_s:.0f} KiB | {over:+.0f} KiB "
                f"| ≤ +{GOALS['rss_over_same_kib']:.0f} KiB | {_met(memory_met)} |")
    gperiodic = (run.get("peers") or {}).get("gperiodic")
    if gperiodic:
        per_round = [ratio(p["paint_ms"], g["paint_ms"])
                     for p, g in zip(program, gperiodic["startup"])]
        r = median(per_round)
        rows.append(f"| exec → first paint, wall, ratio to GPeriodic (median of "
                    f"{len(per_round)} per-round ratios) | {_column(program, 'paint_ms'):.1f} ms "
                    f"| {_column(gperiodic['startup'], 'paint_ms'):.1f} ms | {r:.3f} "
                    f"| < {GOALS['paint_ratio_gperiodic']:.2f} "
                    f"| {_met(r < GOALS['paint_ratio_gperiodic'])} |")
    else:
        rows.append("| exec → first paint, wall, ratio to GPeriodic | | not measured | | | |")
    f3 = _column(program, "f3_cold_ms")
    rows.append(f"| F3 → Figure 1 painted, first opening, median | {f3:.1f} ms "
                f"| the memory goal's figure: {over:+.0f} KiB | {f3:.1f} ms "
                f"| ≤ {GOALS['f3_ms']:.0f} ms, within the memory goal "
                f"| {_met(f3 <= GOALS['f3_ms'] and memory_met)} |")
    idle = run["idle"]
    cpu_p, cpu_s = _column(idle["frame"], "cpu_percent"), _column(idle["same"], "cpu_percent")
    rows.append(f"| idle CPU, {run['idle_seconds']:.0f} s, frame alone, against the same-widgets "
                f"floor | {cpu_p:.3f} % | {cpu_s:.3f} % | {ratio(cpu_p, cpu_s):.2f}x "
                f"| = floor (≤ {GOALS['idle_over_same']:.2f}x) "
                f"| {_met(cpu_p <= cpu_s * GOALS['idle_over_same'])} |")
    pairs = run.get("reader_pairs")
    if pairs:
        row = pairs["rows"][0]
        r = ratio(row["reader_s"], row["wc_s"])
        rows.append(f"| reader, {row['megabytes']} MB of `a,b` lines, ratio to `wc -l` "
                    f"| {row['reader_s'] * 1000:.0f} ms | {row['wc_s'] * 1000:.1f} ms "
                    f"| {r:.1f}x | ≤ {GOALS['reader_ratio']:.0f}x "
                    f"| {_met(r <= GOALS['reader_ratio'])} |")
    times_file = run.get("list_memory_ratios")
    if times_file:
        worst = max(times_file, key=lambda name: times_file[name][0])
        held, peak = times_file[worst]
        rows.append(f"| Figure 2's list in memory, any line form, ratio to the file "
                    f"| {held:.2f}x ({worst}; peak {peak:.2f}x) | the file "
                    f"| {held:.2f}x | ≤ {GOALS['list_times_file']:.0f}x "
                    f"| {_met(held <= GOALS['list_times_file'])} |")
    return rows + [""]


def instructions_section(counts):
    if not counts:
        return []
    same = median([c["paint"] for c in counts["same-widgets floor"]]) \
        if "same-widgets floor" in counts else None
    runs = len(next(iter(counts.values())))
    rows = [
        "## Instructions",
        "",
        "Counted by callgrind (`valgrind --tool=callgrind`), every thread, with "
        "`paintprobe/paintprobe.c` preloaded: it has callgrind dump its counts the first time "
        "the program sends the X server a picture of at least 1000x800 pixels (a peer whose "
        "window is smaller: three quarters of its window), which is the maximised window's "
        "first paint; *after, to settled* runs from there until the program has spent a second "
        "without work (under valgrind), so it holds what a program does once it is on screen. "
        "Qt's xcb backing store sends its picture with `xcb_shm_put_image`; GTK 2 draws on the "
        "server into a pixmap and copies it to the window (`XCopyArea`), so the GTK peers' "
        "counts leave out the drawing the X server does for them. "
        + (f"Medians of {runs} runs." if runs > 1 else "One run of each."),
        "",
        "| Program | exec → first paint | ratio to the same-widgets floor | after, to settled |",
        "|---|---|---|---|",
    ]
    for name, results in counts.items():
        paint = median([c["paint"] for c in results])
        settled = median([c["settled"] for c in results])
        rows.append(f"| {name} | {_mega(paint)} | "
                    + (f"{ratio(paint, same):.3f}" if same else "") + f" | {_mega(settled)} |")
    figure = [c for c in counts.get("Orbalis", []) if "figure" in c]
    if figure:
        rows += [
            "",
            "F3 in Orbalis, counted the same way: the window activated and settled, a signal has "
            "the probe dump and wait, F3 is pressed through XTEST, and the probe dumps when the "
            "next picture of at least 600x400 pixels (Figure 1 painted) is sent.",
            "",
            "| Orbalis | Instructions |",
            "|---|---|",
            f"| F3 → Figure 1 painted, first opening | "
            f"{_mega(median([c['figure'] for c in figure]))} |",
            f"| after, to settled | {_mega(median([c['figure_settled'] for c in figure]))} |",
        ]
    return rows + [""]


def startup_section(run):
    floor, program, text, same = run["floor"], run["program"], run["text"], run["same"]
    paint_f, paint_p = _column(floor, "paint_ms"), _column(program, "paint_ms")
    rss_f, rss_p = _column(floor, "rss_kib"), _column(program, "rss_kib")
    rss_all = _column(program, "rss_figures_kib")
    paint_r, rss_r = ratio(paint_p, paint_f), ratio(rss_p, rss_f)
    paint_t, rss_t = _column(text, "paint_ms"), _column(text, "rss_kib")
    paint_s, rss_s = _column(same, "paint_ms"), _column(same, "rss_kib")
    return [
        "## Start-up and memory",
        "",
        f"Medians of {len(program)} runs of each, in turn, after a warm-up run of each. The goals "
        "in this table are against the floor, an empty maximised main window. The text floor, "
        "the same window with one label showing the time, shows what any text on screen costs, "
        "since the floor never starts Qt's font system; the same-widgets floor shows what the "
        "first screen's widgets cost in a plain Qt program.",
        "",
        "| Measure | Floor | Orbalis | Ratio | Goal | |",
        "|---|---|---|---|---|---|",
        f"| exec to first paint | {paint_f:.1f} ms | {paint_p:.1f} ms | {paint_r:.2f}x "
        f"| ≤ {GOALS['paint_ratio']}x | {_met(paint_r <= GOALS['paint_ratio'])} |",
        f"| resident memory after start | {rss_f / 1024:.1f} MiB | {rss_p / 1024:.1f} MiB "
        f"| {rss_r:.2f}x | ≤ {GOALS['rss_ratio']}x | {_met(rss_r <= GOALS['rss_ratio'])} |",
        f"| resident memory, all three figures open | | {rss_all / 1024:.1f} MiB "
        f"| {ratio(rss_all, rss_f):.2f}x | | |",
        "",
        "| Reference | Floor | Text floor | Same-widgets floor | Orbalis | Orbalis against the "
        "text floor | Orbalis against the same-widgets floor |",
        "|---|---|---|---|---|---|---|",
        f"| exec to first paint | {paint_f:.1f} ms | {paint_t:.1f} ms | {paint_s:.1f} ms "
        f"| {paint_p:.1f} ms | {ratio(paint_p, paint_t):.2f}x | {ratio(paint_p, paint_s):.2f}x |",
        f"| resident memory after start | {rss_f:.0f} KiB | {rss_t:.0f} KiB | {rss_s:.0f} KiB "
        f"| {rss_p:.0f} KiB | {rss_p - rss_t:+.0f} KiB | {rss_p - rss_s:+.0f} KiB |",
        "",
    ]


def peers_section(run):
    """Orbalis beside each peer, from the same interleaved rounds."""
    peers, idle = run.get("peers") or {}, run["idle"]
    if not peers:
        return []
    columns = [("floor", run["floor"], idle["floor"]),
               ("one-label Qt (text floor)", run["text"], idle["text"]),
               ("same-widgets floor", run["same"], idle["same"]),
               ("Orbalis", run["program"], idle["frame"])]
    columns += [(PEER_NAMES.get(name, name), runs["startup"], runs["idle"])
                for name, runs in peers.items()]
    paint_f = _column(run["floor"], "paint_ms")
    paint = [_column(startup, "paint_ms") for _, startup, _ in columns]
    rss = [_column(startup, "rss_kib") for _, startup, _ in columns]
    cpu = [_column(idling, "cpu_percent") for _, _, idling in columns]
    counts = run.get("instructions") or {}
    instructions = [median([c["paint"] for c in counts[name]]) if name in counts else None
                    for name in ("floor", "text floor", "same-widgets floor", "Orbalis",
                                 *(PEER_NAMES.get(n, n) for n in peers))]
    rows = [
        "## Against the peers",
        "",
        "The other periodic-table programs Debian ships (`bench/install-peers`), started in the "
        "same rounds as the floors and Orbalis, one after another, and maximised by the window "
        "manager as the floors and Orbalis maximise themselves (GPeriodic's window has a fixed "
        "size). A peer's paint is seen at the floor's point, or four fifths across and down its "
        "window where the window does not reach it, when the point takes the colour a "
        "warm-up run of it settled on. Medians; idle CPU is measured as in the idle table below "
        "(Orbalis: the frame alone); instructions as in the table above.",
        "",
        "| Measure | " + " | ".join(name for name, _, _ in columns) + " |",
        "|---" * (len(columns) + 1) + "|",
        "| exec to first paint | " + " | ".join(f"{p:.1f} ms" for p in paint) + " |",
        "| ratio to the floor | " + " | ".join(f"{ratio(p, paint_f):.2f}x" for p in paint) + " |",
        "| instructions to first paint | "
        + " | ".join(_mega(i) if i else "" for i in instructions) + " |",
        "| resident memory after start | " + " | ".join(f"{r / 1024:.1f} MiB" for r in rss) + " |",
        "| idle CPU, % of a core | " + " | ".join(f"{c:.3f} %" for c in cpu) + " |",
        "",
    ]
    mine = paint[3]
    ahead = all(mine < p for p in paint[4:])
    rows += [
        "| Against the peers and the text floor | Orbalis | Goal | |",
        "|---|---|---|---|",
        f"| first paint ahead of every peer | {mine:.1f} ms against "
        + ", ".join(f"{name} {p:.1f} ms" for (name, _, _), p in zip(columns[4:], paint[4:]))
        + f" | ahead of every peer | {_met(ahead)} |",
        f"| idle CPU, frame alone, against the text floor | {cpu[3]:.3f} % against {cpu[1]:.3f} % "
        f"| no dearer | {_met(cpu[3] <= cpu[1])} |",
        "",
    ]
    return rows


def figures_section(program):
    cold, again = _column(program, "f3_cold_ms"), _column(program, "f3_again_ms")
    rss_start, rss_f3 = _column(program, "rss_kib"), _column(program, "rss_f3_kib")
    return [
        "## Opening the figures",
        "",
        "From the key press (XTEST) to the figure's pixels in the child area, medians.",
        "",
        "| Measure | Median | Slowest | Goal | |",
        "|---|---|---|---|---|",
        f"| F3, Figure 1, first opening in the run | {cold:.1f} ms "
        f"| {max(r['f3_cold_ms'] for r in program):.1f} ms | ≤ {GOALS['f3_ms']:.0f} ms "
        f"| {_met(cold <= GOALS['f3_ms'])} |",
        f"| F3, Figure 1, opened again after closing | {again:.1f} ms "
        f"| {max(r['f3_again_ms'] for r in program):.1f} ms | ≤ {GOALS['f3_ms']:.0f} ms "
        f"| {_met(again <= GOALS['f3_ms'])} |",
        f"| F5, Figure 2 with the shipped data file | {_column(program, 'f5_cold_ms'):.1f} ms "
        f"| {max(r['f5_cold_ms'] for r in program):.1f} ms | | |",
        "",
        f"Resident memory with Figure 1 open (0.3 s after it showed, first opening): "
        f"{rss_f3:.0f} KiB, {rss_f3 - rss_start:+.0f} KiB over that 1.5 s after the first "
        "paint.",
        "",
    ]


def idle_section(idle, seconds):
    rows = [
        "## Idle",
        "",
        f"Over {seconds:.0f} s after settling, medians of {len(idle['floor'])} runs of each, in "
        "turn. CPU is time on a CPU from the scheduler (/proc/PID/task/*/schedstat), as a "
        "percentage of one core; utime+stime (/proc/PID/stat, 10 ms ticks) is given beside it. "
        "Wake-ups are voluntary and involuntary context switches of all threads. Each thread is "
        "read every 0.25 s, so a thread that ends inside the window still counts. Threads are "
        "counted at the start and at the end of the window.",
        "",
        "| Program | CPU | utime+stime | Wake-ups/s | Threads, start → end | Resident | Goal | |",
        "|---|---|---|---|---|---|---|---|",
    ]
    goals = {"frame": GOALS["idle_frame_percent"], "figures": GOALS["idle_figures_percent"]}
    names = {"floor": "floor", "text": "text floor (reference: one label rewritten each second)",
             "same": "same-widgets floor (its clock rewritten each second)",
             "frame": "Orbalis, frame alone", "figures": "Orbalis, all three figures open"}
    for key in ("floor", "text", "same", "frame", "figures"):
        runs = idle[key]
        cpu = _column(runs, "cpu_percent")
        goal = goals.get(key)
        rows.append(
            f"| {names[key]} | {cpu:.3f} % | {_column(runs, 'cpu_ticks_percent'):.3f} % "
            f"| {_column(runs, 'wakeups_per_s'):.2f} "
            f"| {_column(runs, 'threads_start'):.0f} → {_column(runs, 'threads'):.0f} "
            f"| {_column(runs, 'rss_kib') / 1024:.1f} MiB "
            + (f"| ≤ {goal} % | {_met(cpu <= goal)} |" if goal else "| | |"))
    return rows + [""]


def _reader_row(row, label):
    r = ratio(row["reader_s"], row["wc_s"])
    return (f"| {label} | {row['lines']} | {row['reader_s'] * 1000:.1f} ms "
            f"| {row['bytes'] / 1e6 / row['reader_s']:.0f} | {row['wc_s'] * 1000:.2f} ms "
            f"| {r:.1f}x | {row['reader_s'] * 1e9 / row['bytes']:.2f} "
            f"| ≤ {GOALS['reader_ratio']:.0f}x | {_met(r <= GOALS['reader_ratio'])} |")


def reader_section(reader, fill, pairs=None):
    rows = reader["rows"]
    lines = [
        "## The data-file reader",
        "",
        "Files in the shipped file's form (two quoted fields a line, CR LF), and one of the "
        "shortest lines, `a,b`. The reader's time is "
        "one read after a warm-up read, in its own process; `wc -l`'s is the whole run less that "
        f"of `wc -l` on an empty file ({reader['wc_start_s'] * 1000:.2f} ms). Medians, in turn.",
        "",
        "| File | Lines | Reader | Reader MB/s | `wc -l` | Ratio | ns per byte | Goal | |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    lines += [_reader_row(row, f"{row['megabytes']} MB") for row in rows]
    if pairs:
        lines += [_reader_row(row, f"{row['megabytes']} MB of `a,b` lines")
                  for row in pairs["rows"]]
    k = growth_exponent([r["bytes"] for r in rows], [r["reader_s"] for r in rows])
    lines += [
        "",
        f"Growth: time ∝ size^{k:.3f} from the smallest file in the shipped file's form to the "
        f"largest ({_met(0.9 <= k <= 1.1)} as linear, 0.9 to 1.1).",
        "",
        f"Figure 2 made over a {fill['lines']}-line data file (offscreen, median): "
        f"{fill['making_s'] * 1000:.0f} ms, of which the reader alone takes "
        f"{fill['reader_s'] * 1000:.0f} ms and filling `List1` the remaining "
        f"{(fill['making_s'] - fill['reader_s']) * 1000:.0f} ms.",
        "",
    ]
    return lines


def write(path, machine, run, findings, extra_sections=()):
    """`run` holds the rounds by key: floor, text, same, program (the start-up
    rounds), idle {floor, text, same, frame, figures}, idle_seconds, peers
    {name: {startup, idle}}, instructions {name: [counts]}, reader,
    reader_pairs, fill, list_memory_ratios."""
    peers = run.get("peers") or {}
    lines = [
        "# Benchmark results",
        "",
        "Written by `bench/run`; the last run, on:",
        "",
        f"- CPU: {machine['cpu']}, {machine['cores']} cores; Linux {machine['kernel']}",
        f"- Qt {machine['qt']}; a RelWithDebInfo build; Xvfb 1280x1024 with openbox",
        f"- {machine['date']}",
        f"- load average (1, 5, 15 min) at the start {machine['load_start']}, "
        f"at the end {machine['load_end']}",
        "",
        "Peers: " + "; ".join(
            f"{PEER_NAMES.get(name, name)} "
            + ("measured" if name in peers else
               "installed, not measured" if where else "not installed")
            for name, where in machine["peers"].items()) + ".",
        "",
    ]
    lines += goals_section(run)
    lines += instructions_section(run.get("instructions"))
    lines += startup_section(run)
    lines += peers_section(run)
    lines += figures_section(run["program"])
    lines += idle_section(run["idle"], run["idle_seconds"])
    lines += reader_section(run["reader"], run["fill"], run.get("reader_pairs"))
    for section in extra_sections:
        lines += section
    if findings:
        lines += [findings.rstrip(), ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))
