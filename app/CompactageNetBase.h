// The compaction of a base file whose commands the reader cannot replay, through the converter
// libraries installed with the program: every "ConvBase*.so" of the one folder its creator gives
// (the program's installed folder, fixed at build: QV_DOSSIER_CONVERTISSEURS_BASE), in name order.
// A library is loaded only when neither it nor its folder can be written by the group or by
// others; the folder of the program and the command line ("DllConvBase", journalled and ignored)
// name none. Each library exports, with the C calling convention:
//
//   bool VersionEstGeree(unsigned char AOption, unsigned char AV1, unsigned char AV2,
//                        unsigned char AV3, unsigned char AV4);
//   bool Convertir(const void* AData, long long ASize, void** AResultat, int* ATailleResultat);
//   void LibererMemoire(void* AResultat);
//
// The option is the base's origin product. The first library that answers true converts the file
// content in memory; a result of negative size, or of none with a size, is a failed conversion.
// Before the file changes, its copy "<name>_CMD<n>.bak" (n nothing, then 1, 2 ... the first free)
// is written and forced to disk; the converted bytes then go to a new file beside the base,
// forced and renamed over it, the folder forced: a crash leaves the old file or the new one
// whole.
//
//   NetBase->SetCompactage(TRef<ICompactageNetBase>(Creer<TCompactageNetBase>(Dossier).get()));
#pragma once

#include <functional>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SCompactageEnCours, u"Compactage en cours ...")
QV_RESOURCESTRING(SInstallationNePermetPasDeLire, u"Votre installation ne vous permet pas de lire cette base !")
QV_RESOURCESTRING(SOuvertureImpossible, u"Ouverture impossible")

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase {
  QV_INTERFACES(TObjetInterfacable, ICompactageNetBase)
 public:
  // The steps of a compaction where a test may stop the process.
  enum TypeEtapeCompactage { ECB_AvantCopie, ECB_ApresCopie, ECB_ApresReecriture };

  explicit TCompactageNetBase(const String& ADossierBibliotheques);

  // True when the file was rewritten. Raises EExceptionAbandonLecture: CommandeSurConversion when
  // no library takes the version, ErreurInconnue ("Votre installation ne vous permet pas de lire
  // cette base !") when the conversion fails (the file then unchanged).
  bool Compacter(const String& ANomFichier, TypeProduitQuorvale AProduit, IProgression* AProgression,
                 const TypeVersion& AVersion) override;

  // The libraries that may be loaded, in order: those of the folder that neither the group nor
  // others can write, when the folder is not writable by them either (each refused one journalled).
  std::vector<String> BibliothequesCandidates() const;
  // The first free "<name>_CMD<n>.bak" beside the file.
  static String NomCopieAvantCompactage(const String& ANomFichier);
  // Called at each step (tests only: a test's child process ends itself there).
  static void SetPointDArretEssai(std::function<void(TypeEtapeCompactage)> APoint);

 private:
  String FDossier;
};

// The installed converters' folder of the program (fixed at build).
String DossierConvertisseursBaseInstalles();

}  // namespace qv
