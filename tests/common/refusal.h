// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/fieldreader.h"

#include <QString>

namespace fixture {

/// The message of the data file error that the step throws; empty when it throws none, so
/// that comparing it with the expected message also fails when nothing is refused.
template<typename Step> QString refusalOf(Step &&step)
{
    try {
        step();
    } catch (const common::DataFileError &error) {
        return error.message();
    }
    return {};
}

} // namespace fixture
