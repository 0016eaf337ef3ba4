# SPDX-License-Identifier: GPL-3.0-or-later
"""Medians and the few numbers derived from them."""

import math
import statistics


def median(values):
    return statistics.median(values)


def ratio(value, floor):
    return value / floor if floor else math.inf


def growth_exponent(sizes, times):
    """The k of time ~ size^k between the smallest and the largest: 1 is linear."""
    return math.log(times[-1] / times[0]) / math.log(sizes[-1] / sizes[0])
