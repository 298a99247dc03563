#pragma once

namespace Implementations::Combat {

/// The sideways offset (metres, along the muzzle's right) of shot `index` of a volley of
/// `amount` shots: the shots are `spacing` apart and centred on the aim line; a single shot
/// (or none) is not offset.
float VolleyShotOffset(int index, int amount, float spacing);

/// True when the volley waits `delaySeconds` after shot `index` before the next: there is a
/// next shot and the delay is above 0.
bool VolleyWaitsAfterShot(int index, int amount, float delaySeconds);

/// When the weapon may fire again: the time its volley started plus its attack rate (seconds
/// between volleys).
double VolleyReadyTime(double shootTimeSeconds, float attackRateSeconds);

}  // namespace Implementations::Combat
