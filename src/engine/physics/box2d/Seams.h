#pragma once

class b2Contact;

// Ground is made of many polygons, and what rolls or slides over it grazes the corners and inner
// edges where they meet. Whether this is such a contact, hidden behind the face that bears it.
bool IsBehindSurface(b2Contact& contact);
