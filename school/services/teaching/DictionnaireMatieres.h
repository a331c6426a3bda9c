// The subject dictionary of the subject service: from a subject's label, the label of the
// meta-subject (subject family) it belongs to by default.
//
// A label is first normalised by a few fixed rules (French, mathematics, the three living
// languages, physics-chemistry, technology), then looked up. The dictionary holds the 29
// built-in meta-subject labels, each mapped to itself, and the pairs (MAT, COURT) of the
// reference file "Matieres.dbf" beside the program, first row of a key winning. The file is read
// whole into a dictionary of its own before its pairs are taken: a file that cannot be opened
// or read to its end leaves the 29 labels alone, its reader's message in the event journal, and
// the subject operation that asked goes on.
#pragma once

#include <unordered_map>

#include "core/base/Types.h"

namespace qv {

class TFichierDBase;

// The key a subject's label is looked up under. Each test looks at the label itself (untrimmed,
// case-sensitive as written), and a later rule wins over an earlier one.
String NormaliserLibelleMatiere(StringView ALibelle);

class TDictionnaireMatieres {
 public:
  // The reference file beside the running program.
  TDictionnaireMatieres();
  // The reference file at that path.
  explicit TDictionnaireMatieres(String ACheminFichier);

  // The meta-subject label for the subject's label; empty when the dictionary has none. Fills
  // the dictionary on first use: the file is read at most once per dictionary.
  String LibelleMetaMatiereParDefaut(StringView ALibelle);
  void RemplirDictMatieres();

 private:
  using TDictionnaire = std::unordered_map<String, String>;
  static void AjouterMatiereDuFichier(TFichierDBase& AFichier, TDictionnaire& ADictionnaire);

  String FCheminFichier;
  TDictionnaire FDictionnaireMatieres;
};

}  // namespace qv
