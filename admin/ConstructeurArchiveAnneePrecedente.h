// The ".bap" archive of a previous-year base: a zip with one entry "AnneePrecedente.base" under
// the location "Base", and the table of contents "ContenuArchive.xml" (root InfosArchive, no
// attribute). The entry holds the base's stream form (each file as a stream value, in file order)
// without the 4-byte size that begins it; the base is therefore one file.
//
// A base is built in a free base number of its own, the current number switched to it and back,
// the base freed whatever happens.
#pragma once

#include <string>

#include "admin/ConstructeurArchive.h"
#include "admin/ExtracteurArchive.h"
#include "app/I_InfosAnneeScolaire.h"
#include "core/base/Progression.h"
#include "core/base/ResourceString.h"
#include "store/InstanciateurBase.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(SBaseAnneePrecedenteIllisible, u"La base d'année précédente ne peut être lue")
QV_RESOURCESTRING(SBaseAnneePrecedenteMonoFichier, u"Une base d'année précédente tient dans un seul fichier")
QV_RESOURCESTRING(SArchiveAnneePrecedenteInvalide, u"Archive de base d'année précédente invalide")

inline constexpr char16_t CNoeudBaseAnneePrecedente[] = u"Base";
inline constexpr char16_t CEntreeBaseAnneePrecedente[] = u"AnneePrecedente.base";

class TConstructeurArchiveAnneePrecedente : public TConstructeurArchive {
 public:
  // From a base held in AFluxBase (read from its position to its end); AInfosAnneeScolaire
  // (may be nil) gives the year's first and last days of the base read.
  static void ConstruireDepuisStream(TStream* AFluxArchive, TStream* AFluxBase, IInfosAnneeScolaire* AInfosAnneeScolaire,
                                     IInstanciateurBase* AInstanciateurBase, IProgression* AProgression,
                                     TDateTime& ADateDebut, TDateTime& ADateFin);
  static void ConstruireDepuisFichier(TStream* AFluxArchive, const String& AFichier,
                                      IInfosAnneeScolaire* AInfosAnneeScolaire, IInstanciateurBase* AInstanciateurBase,
                                      IProgression* AProgression, TDateTime& ADateDebut, TDateTime& ADateFin);
  static void ConstruirePourConversion(TStream* AFluxArchive, TStream* AFluxBase, IInstanciateurBase* AInstanciateurBase,
                                       IProgression* AProgression);
};

class TExtracteurArchiveAnneePrecedente : public TExtracteurArchive {
 public:
  // The "Base" location's entry written into AFluxBase at its position (nothing when the
  // archive holds none). Raises EArchiveZipRefusee for a refused archive.
  static void ExtraitFluxBase(const String& ANomArchive, TStream* AFluxBase);

 protected:
  void VerifierDescriptif(const TNoeudXml&) override {}
};

// Reads into ABase the base of a ".bap" entry (or of any single-file stream form less its size)
// held in AFluxBase from its position, the size put back in front; raises "La base d'année
// précédente ne peut être lue" when it cannot.
void LireBaseEntreeAnneePrecedente(TNetBase& ABase, TStream* AFluxBase, IProgression* AProgression);

// Raises "Archive de base d'année précédente invalide" unless AOctets is a zip within the limits
// (at most ALimites' sizes, two entries) whose table of contents names exactly one location
// "Base" and holds exactly one entry of it.
void VerifierArchiveAnneePrecedente(const std::string& AOctets, const TLimitesArchiveZip& ALimites);

// Whether a base can become a previous-year base: one file, and no older layout's files it still
// stands on (a base converted at its opening and not written since).
bool BaseTientDansUnFichier(const TNetBase& ABase);

// The limits of a ".bap": two entries, each entry and the whole within the inflated size of a
// received stream.
TLimitesArchiveZip LimitesArchiveAnneePrecedente();

}  // namespace qv
