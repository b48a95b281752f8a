/*
 * Reads text point files into lists owned by the scene. Each record is a word, an integer and then
 * three or four tab-separated floats. Reading stops at the first record that does not match. A
 * file that cannot be opened shows an error and adds no list.
 */
#include "core/show_error.h"
#include "scene3d/scene.h"

#include <cstdio>

namespace {

FILE* openPointFile(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) showError("ERROR", "The file could not be opened!");
    return file;
}

// Fourth float of record i: 0 up to record 39, then 4 per record up to 360 at record 130.
float rampValue(int i)
{
    if (i < 40) return 0.0f;
    if (i > 130) return 360.0f;
    return static_cast<float>(4 * (i - 40));
}

} // namespace

void Scene::loadPointList(const char* path)
{
    FILE* file = openPointFile(path);
    if (file == nullptr) return;
    PointList* list = pointLists.add(new PointList());
    char word[128];
    int number = 0;
    Vector3 p;
    // Each record regrows the array by one, copying every earlier point, so n records cost about n
    // squared over two copies.
    while (std::fscanf(file, "%127s %i\t%f\t%f\t%f", word, &number, &p.x, &p.y, &p.z) == 5) {
        list->points = growArray(list->points, list->count, list->count + 1);
        list->points[list->count] = p;
        list->count++;
    }
    std::fclose(file);
}

void Scene::loadPointList4(const char* path)
{
    FILE* file = openPointFile(path);
    if (file == nullptr) return;
    PointList4* list = pointList4s.add(new PointList4());
    char word[128];
    int number = 0;
    float values[4];
    for (;;) {
        // Grown before the read, as a record slot for the line; the values are not kept.
        const int slots = 4 * (list->count + 1);
        // This also runs on the read that fails, so both arrays end with count + 1 zeroed records.
        list->records = growArray(list->records, slots - 4, slots);
        list->spareRecords = growArray(list->spareRecords, slots - 4, slots);
        for (int k = slots - 4; k < slots; k++) list->records[k] = list->spareRecords[k] = 0.0f;
        if (std::fscanf(file, "%127s %i\t%f\t%f\t%f\t%f", word, &number, &values[0], &values[1], &values[2],
                        &values[3]) != 6)
            break;
        list->count++;
    }
    std::fclose(file);
    // The fourth float is the only value ever set: record 50 gets 4 x 10 = 40, and records from
    // 130 on get 360.
    for (int i = 0; i < list->count; i++) list->records[4 * i + 3] = rampValue(i);
}
