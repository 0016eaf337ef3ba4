// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// A buffer of plain values that grows in place where it can. It grows with
// realloc, which moves a large block by remapping its pages rather than by
// copying them, so a buffer of hundreds of megabytes never stands in memory
// twice while it grows; and an allocation that fails is a std::bad_alloc,
// whatever the library in between does with one.
template<typename T>
class GrowingBuffer
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    GrowingBuffer() = default;
    GrowingBuffer(const GrowingBuffer &) = delete;
    GrowingBuffer &operator=(const GrowingBuffer &) = delete;
    GrowingBuffer(GrowingBuffer &&other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    GrowingBuffer &operator=(GrowingBuffer &&other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }
    ~GrowingBuffer() { std::free(m_data); }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](qsizetype i) { return m_data[i]; }
    const T &operator[](qsizetype i) const { return m_data[i]; }
    T &back() { return m_data[m_size - 1]; }

    void push_back(const T &value)
    {
        if (m_size == m_capacity)
            reserve(grown(m_size + 1));
        m_data[m_size++] = value;
    }
    void append(const T *values, qsizetype count)
    {
        if (count <= 0)
            return;
        if (m_capacity - m_size < count)
            reserve(grown(m_size + count));
        std::memcpy(m_data + m_size, values, std::size_t(count) * sizeof(T));
        m_size += count;
    }
    // Room for `count` more values past the end, to be written and then kept
    // with grow(): for a writer that knows only an upper bound.
    T *spaceFor(qsizetype count)
    {
        if (m_capacity - m_size < count)
            reserve(grown(m_size + count));
        return m_data + m_size;
    }
    void grow(qsizetype count) { m_size += count; }
    void truncate(qsizetype size) { m_size = std::min(m_size, size); }
    void clear()
    {
        std::free(std::exchange(m_data, nullptr));
        m_size = m_capacity = 0;
    }
    // Gives back the room it grew into.
    void squeeze()
    {
        if (m_size == 0)
            clear();
        else if (m_size < m_capacity)
            reallocate(m_size);
    }
    void reserve(qsizetype capacity)
    {
        if (capacity > m_capacity)
            reallocate(capacity);
    }

private:
    // Half as much again: within a third of the size to spare.
    static qsizetype grown(qsizetype needed)
    {
        return std::max(needed + needed / 2, qsizetype(64));
    }
    void reallocate(qsizetype capacity)
    {
        void *moved = std::realloc(m_data, std::size_t(capacity) * sizeof(T));
        if (!moved)
            throw std::bad_alloc();
        m_data = static_cast<T *>(moved);
        m_capacity = capacity;
    }

    T *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
