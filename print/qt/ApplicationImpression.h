// What a program without windows needs to print through the Qt targets: a Qt application object
// while it prints (on Qt's offscreen platform when there is no display), and the number of the
// system's print queues.
#pragma once

#include <memory>

#include "core/base/Types.h"

namespace qv {

// Makes Qt's application object when none exists, and frees it with itself.
class TApplicationImpression {
 public:
  TApplicationImpression();
  ~TApplicationImpression();
  TApplicationImpression(const TApplicationImpression&) = delete;
  TApplicationImpression& operator=(const TApplicationImpression&) = delete;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

// The system's print queues (CUPS), none on a machine without any.
Integer NombreImprimantesSysteme();

}  // namespace qv
