#pragma once

class b2Contact;

// Ground is made of many polygons, and a ball that rolls over it grazes the corners and inner edges
// where they meet. Whether this is such a contact, hidden behind a face that the ball rests on.
bool IsBehindSurface(b2Contact& contact);
