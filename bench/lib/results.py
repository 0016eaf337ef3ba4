"""bench/RESULTS.md from one run's figures."""

from machine import PEER_NAMES
from stats import growth_exponent, median, ratio

GOALS = {
    "paint_ratio": 1.15,
    "rss_ratio": 1.15,
    "f3_ms": 30.0,
    "idle_frame_percent": 0.1,
    "idle_figures_percent": 0.05,
    "reader_ratio": 10.0,
    # Against the text floor: no more memory than any Qt window that shows text.
    "rss_over_text_kib": 1000.0,
}


def _met(ok):
    return "met" if ok else "**missed**"


def _column(rounds, key):
    return median([r[key] for r in rounds])


def startup_section(floor, program, text):
    paint_f, paint_p = _column(floor, "paint_ms"), _column(program, "paint_ms")
    rss_f, rss_p = _column(floor, "rss_kib"), _column(program, "rss_kib")
    rss_all = _column(program, "rss_figures_kib")
    paint_r, rss_r = ratio(paint_p, paint_f), ratio(rss_p, rss_f)
    paint_t, rss_t = _column(text, "paint_ms"), _column(text, "rss_kib")
    return [
        "## Start-up and memory",
        "",
        f"Medians of {len(program)} runs of each, in turn, after a warm-up run of each. The goals "
        "are against the floor, an empty maximised main window. The text floor, the same window "
        "with one label showing the time, is measured for reference only: it shows what any text "
        "on screen costs, since the floor never starts Qt's font system.",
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
        "| Reference | Floor | Text floor | Ratio | Orbalis against the text floor |",
        "|---|---|---|---|---|",
        f"| exec to first paint | {paint_f:.1f} ms | {paint_t:.1f} ms | {ratio(paint_t, paint_f):.2f}x "
        f"| {ratio(paint_p, paint_t):.2f}x |",
        f"| resident memory after start | {rss_f / 1024:.1f} MiB | {rss_t / 1024:.1f} MiB "
        f"| {ratio(rss_t, rss_f):.2f}x | {ratio(rss_p, rss_t):.2f}x |",
        "",
    ]


def peers_section(floor, program, text, idle, peers):
    """Orbalis beside each peer, from the same interleaved rounds."""
    if not peers:
        return []
    columns = [("floor", floor, idle["floor"]), ("one-label Qt (text floor)", text, idle["text"]),
               ("Orbalis", program, idle["frame"])]
    columns += [(PEER_NAMES.get(name, name), runs["startup"], runs["idle"])
                for name, runs in peers.items()]
    paint_f = _column(floor, "paint_ms")
    paint = [_column(startup, "paint_ms") for _, startup, _ in columns]
    rss = [_column(startup, "rss_kib") for _, startup, _ in columns]
    cpu = [_column(idling, "cpu_percent") for _, _, idling in columns]
    rows = [
        "## Against the peers",
        "",
        "The other periodic-table programs Debian ships (`bench/install-peers`), started in the "
        "same rounds as the floors and Orbalis, one after another, and maximised by the window "
        "manager as the floors and Orbalis maximise themselves (GPeriodic's window has a fixed "
        "size). A peer's paint is seen at the floor's point, or four fifths across and down its "
        "window where the window does not reach it, when the point takes the colour a "
        "warm-up run of it settled on. Medians; idle CPU is measured as in the idle table below "
        "(Orbalis: the frame alone).",
        "",
        "| Measure | " + " | ".join(name for name, _, _ in columns) + " |",
        "|---" * (len(columns) + 1) + "|",
        "| exec to first paint | " + " | ".join(f"{p:.1f} ms" for p in paint) + " |",
        "| ratio to the floor | " + " | ".join(f"{ratio(p, paint_f):.2f}x" for p in paint) + " |",
        "| resident memory after start | " + " | ".join(f"{r / 1024:.1f} MiB" for r in rss) + " |",
        "| idle CPU, % of a core | " + " | ".join(f"{c:.3f} %" for c in cpu) + " |",
        "",
    ]
    ahead = all(paint[2] < p for p in paint[3:])
    over_text = rss[2] - rss[1]
    rows += [
        "| Against the text floor and the peers | Orbalis | Goal | |",
        "|---|---|---|---|",
        f"| first paint ahead of every peer | {paint[2]:.1f} ms against "
        + ", ".join(f"{name} {p:.1f} ms" for (name, _, _), p in zip(columns[3:], paint[3:]))
        + f" | ahead of every peer | {_met(ahead)} |",
        f"| resident memory over the text floor | {over_text:+.0f} KiB "
        f"| ≤ {GOALS['rss_over_text_kib']:.0f} KiB (1 MB) | {_met(over_text <= GOALS['rss_over_text_kib'])} |",
        f"| idle CPU, frame alone, against the text floor | {cpu[2]:.3f} % against {cpu[1]:.3f} % "
        f"| no dearer | {_met(cpu[2] <= cpu[1])} |",
        "",
    ]
    return rows


def figures_section(program):
    cold, again = _column(program, "f3_cold_ms"), _column(program, "f3_again_ms")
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
             "frame": "Orbalis, frame alone", "figures": "Orbalis, all three figures open"}
    for key in ("floor", "text", "frame", "figures"):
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


def reader_section(reader, fill):
    rows = reader["rows"]
    lines = [
        "## The data-file reader",
        "",
        "Files in the shipped file's form (two quoted fields a line, CR LF). The reader's time is "
        "one read after a warm-up read, in its own process; `wc -l`'s is the whole run less that "
        f"of `wc -l` on an empty file ({reader['wc_start_s'] * 1000:.2f} ms). Medians, in turn.",
        "",
        "| File | Lines | Reader | Reader MB/s | `wc -l` | Ratio | ns per byte | Goal | |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    for row in rows:
        r = ratio(row["reader_s"], row["wc_s"])
        lines.append(
            f"| {row['megabytes']} MB | {row['lines']} | {row['reader_s'] * 1000:.1f} ms "
            f"| {row['bytes'] / 1e6 / row['reader_s']:.0f} | {row['wc_s'] * 1000:.2f} ms "
            f"| {r:.1f}x | {row['reader_s'] * 1e9 / row['bytes']:.2f} "
            f"| ≤ {GOALS['reader_ratio']:.0f}x | {_met(r <= GOALS['reader_ratio'])} |")
    k = growth_exponent([r["bytes"] for r in rows], [r["reader_s"] for r in rows])
    lines += [
        "",
        f"Growth: time ∝ size^{k:.3f} from the smallest file to the largest "
        f"({_met(0.9 <= k <= 1.1)} as linear, 0.9 to 1.1).",
        "",
        f"Figure 2 made over a {fill['lines']}-line data file (offscreen, median): "
        f"{fill['making_s'] * 1000:.0f} ms, of which the reader alone takes "
        f"{fill['reader_s'] * 1000:.0f} ms and filling `List1` the remaining "
        f"{(fill['making_s'] - fill['reader_s']) * 1000:.0f} ms.",
        "",
    ]
    return lines


def write(path, machine, peers, floor, program, text, idle, idle_seconds, reader, fill, findings,
          peer_runs=None, extra_sections=()):
    lines = [
        "# Benchmark results",
        "",
        "Written by `bench/run`; the last run, on:",
        "",
        f"- CPU: {machine['cpu']}, {machine['cores']} cores; Linux {machine['kernel']}",
        f"- Qt {machine['qt']}; a RelWithDebInfo build; Xvfb 1280x1024 with openbox",
        f"- {machine['date']}",
        "",
        "Peers: " + "; ".join(
            f"{PEER_NAMES.get(name, name)} "
            + ("measured" if name in (peer_runs or {}) else
               "installed, not measured" if where else "not installed")
            for name, where in peers.items()) + ".",
        "",
    ]
    lines += startup_section(floor, program, text)
    lines += peers_section(floor, program, text, idle, peer_runs or {})
    lines += figures_section(program)
    lines += idle_section(idle, idle_seconds)
    lines += reader_section(reader, fill)
    for section in extra_sections:
        lines += section
    if findings:
        lines += [findings.rstrip(), ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))
