// The command line: the program's parameters and its switches.
//
// A switch is a parameter "-" or "/" followed by its name, compared exactly (case-sensitively);
// its value is the parameter that follows it. Parameters after the first "--" are debugging
// parameters: the switch lookups do not see them.
#pragma once

#include <vector>

#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TCmdLine : public TClasseNonInstanciable {
 public:
  // The number of parameters before the first "--" (all when there is none), computed on first
  // use.
  static Integer ParamCount();
  // The parameter at that position (0 is the program path); empty past ParamCount.
  static String ParamStr(Integer APosition);
  // The parameter there is "-" + ACommutateur or "/" + ACommutateur.
  static bool IemeParametreEst(Integer APosition, StringView ACommutateur);
  // At the first position 0 to ParamCount where the switch is, AValeur becomes the next
  // parameter (empty when there is none) and the answer is true; false otherwise (AValeur
  // unchanged).
  static bool ValeurParam(StringView ACommutateur, String& AValeur);
  // The switch is present (either prefix, exact case).
  static bool Present(StringView ACommutateur);
  // The parameters after "--", in order.
  static std::vector<String> ParamsDbg();

  // The program's parameters, program path first (main gives its argv); until then the
  // process's own command line is read. Forgets the cached count.
  static void DefinirParametres(std::vector<String> AParametres);
  // Forgets the cached count (module start-up).
  static void Reinitialiser();
};

}  // namespace qv
