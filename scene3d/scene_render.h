#pragma once
// What the last Scene::render worked with, kept for inspection; nothing else reads them.

// The render's time minus sceneTimeOffset.
extern float sceneTime;
// 0; nothing changes it.
extern float sceneTimeOffset;
// The keyframer frame of the render: 30 per second, wrapped at keyframer 0's end frame.
extern float sceneFrame;
