#pragma once

// What the typing benchmarks share: texts of a given length and the median of runs.

#include <QString>

#include <algorithm>
#include <vector>

inline QString repeatTo(const QString &chunk, int length)
{
    QString s;
    while (s.size() < length)
        s += chunk;
    s.truncate(length);
    return s;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
