#pragma once

namespace experimentalApparatus {

// The kind of the bench's wires (subclasses included). The circuit engine treats implementers as
// wires; terminals play the connect sound only for wires older than 100 ms.
class IElecWire {
 public:
  virtual ~IElecWire() = default;

  // Milliseconds since the wire was made.
  virtual double getWorkingTime() const = 0;
};

}  // namespace experimentalApparatus
