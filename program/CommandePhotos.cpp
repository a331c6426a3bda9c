/*
 * Both commands follow one path: the arguments are read into TOptionsPhotos, the rule is checked,
 * the source or target folder is looked for, the photo folders are published, and a callback given
 * to ModifierBaseHorsLigne runs the attribution or the export through the screen's rules. The
 * callbacks answer false, because the work changes photo files and not the base file. The run's
 * message is carried out of the callback in a local string and printed once the base is done with.
 */
#include "program/CommandePhotos.h"

#include "core/base/Exception.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/administration/VltAffichageAttributionPhoto.h"
#include "program/BaseHorsLigne.h"
#include "program/PhotosServeur.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/NetBase.h"

namespace qv {

namespace {

struct TOptionsPhotos {
  std::vector<String> Positionnels;
  TypeGenreRessourcePhoto Genre = PHOTO_Eleve;
  TypeNomenclatureFichierPhoto Regle = Ph_NomPrenoms;
  String Delimiteur = u".";
  bool PremierPrenom = false, SansReduction = false;
};

// False for a wrong command line; AAttribution admits the attribution's own options.
bool LireOptions(const std::vector<String>& AArguments, bool AAttribution, TOptionsPhotos& AOptions) {
  bool Eleves = false, Professeurs = false;
  for (size_t I = 0; I < AArguments.size(); ++I) {
    const String& P = AArguments[I];
    if (P == u"--eleves") {
      Eleves = true;
    } else if (P == u"--professeurs") {
      Professeurs = true;
    } else if (P == u"--regle" && I + 1 < AArguments.size()) {
      // An option given last has no value after it: it misses this branch, as --delimiteur misses
      // the next, and falls to the refusal of unknown "--" words.
      const String& R = AArguments[++I];
      if (R == u"numero") AOptions.Regle = Ph_NumeroNational;
      else if (R == u"nom-prenoms") AOptions.Regle = Ph_NomPrenoms;
      else if (R == u"prenoms-nom") AOptions.Regle = Ph_PrenomsNom;
      else return false;
    } else if (P == u"--delimiteur" && I + 1 < AArguments.size()) {
      // The next argument is taken as it stands, even one beginning with "--"; VerifierRegle
      // judges it afterwards.
      AOptions.Delimiteur = AArguments[++I];
    } else if (AAttribution && P == u"--premier-prenom") {
      AOptions.PremierPrenom = true;
    } else if (AAttribution && P == u"--sans-reduction") {
      AOptions.SansReduction = true;
    } else if (P.rfind(u"--", 0) == 0) {
      // Also refuses --premier-prenom and --sans-reduction when AAttribution is false, since their
      // branches are then skipped.
      return false;
    } else {
      AOptions.Positionnels.push_back(P);
    }
  }
  // Equal flags mean that neither or both of --eleves and --professeurs were given; one and only
  // one is required.
  if (Eleves == Professeurs || AOptions.Positionnels.size() != 2) return false;
  AOptions.Genre = Eleves ? PHOTO_Eleve : PHOTO_Professeur;
  return !(Professeurs && AOptions.PremierPrenom);
}

// 0 when the rule holds for the kind and the delimiter is one a file name can hold.
int VerifierRegle(const TOptionsPhotos& AOptions, const std::function<void(const String&)>& ADire) {
  // Refused here with a message and code 1, whereas a line LireOptions refuses gives code 2 and no
  // message.
  if (AOptions.Genre == PHOTO_Professeur && AOptions.Regle == Ph_NumeroNational) {
    ADire(Texte(SPhotosProfesseursSansNumero));
    return 1;
  }
  if (!DelimiteurPhotoValide(AOptions.Delimiteur)) {
    ADire(MessageDelimiteurPhotoInterdit());
    return 1;
  }
  return 0;
}

// The photo folders of the server's data folder, published while the work runs.
struct TPhotosPubliees {
  // Publishing is tied to the object's life, so an early return or an exception withdraws the
  // folders too. Copying is deleted because each copy's destructor would withdraw them again.
  TPhotosPubliees() { PublierPhotosServeur(); }
  ~TPhotosPubliees() { RetirerPhotosServeur(); }
  TPhotosPubliees(const TPhotosPubliees&) = delete;
  TPhotosPubliees& operator=(const TPhotosPubliees&) = delete;
};

// The screen's rules set as the command line says.
TReglesFicheAttributionPhoto Regles(const TOptionsPhotos& AOptions, TypeModeFichePhoto AMode) {
  TReglesFicheAttributionPhoto R(AMode, AOptions.Genre);
  R.RegleNumeroNational = AOptions.Regle == Ph_NumeroNational;
  // Only prenoms-nom selects item 1. The numero rule also leaves 0 here and is told apart by
  // RegleNumeroNational.
  R.ItemNomenclature = AOptions.Regle == Ph_PrenomsNom ? 1 : 0;
  R.Delimiteur = AOptions.Delimiteur;
  R.PremierPrenom = AOptions.PremierPrenom;
  R.Reduire = !AOptions.SansReduction;
  return R;
}

// Cuts the message at each CR LF and says the pieces without it: "a\r\nbc" finds Fin = 1, says
// "a", goes on from 3 and says "bc". An empty piece between two breaks is said, but nothing is
// said after a final break.
void DireLignes(const String& AMessage, const std::function<void(const String&)>& ADire) {
  size_t Debut = 0;
  for (size_t Fin; (Fin = AMessage.find(u"\r\n", Debut)) != String::npos; Debut = Fin + 2)
    ADire(AMessage.substr(Debut, Fin - Debut));
  if (Debut < AMessage.size()) ADire(AMessage.substr(Debut));
}

}  // namespace

int AttribuerPhotosHorsLigne(const std::vector<String>& AArguments, const std::function<void(const String&)>& ADire) {
  TOptionsPhotos O;
  if (!LireOptions(AArguments, true, O)) return 2;
  if (const int Code = VerifierRegle(O, ADire)) return Code;
  const String Source = ExpandFileName(O.Positionnels[1]);
  const bool EstDossier = TDirectory::Exists(Source);
  if (!EstDossier && !TFile::Exists(Source)) {
    ADire(Texte(SPhotosSourceAbsente, {Source}));
    return 1;
  }
  // Must outlive the call below, whose callback works on the photos while the folders are
  // published.
  const TPhotosPubliees Photos;
  String Message;
  String Conservee;
  ModifierBaseHorsLigne(
      ExpandFileName(O.Positionnels[0]), u"photos",
      [&](TNetBase& ABase) {
        const TIdentiteSuperviseur Superviseur;
        TBaseXiVlt* Xi = dynamic_cast<TBaseXiVlt*>(ABase.GetBaseXi());
        if (!Xi) return false;
        // InterruptionHorsLigne is passed as a function, not called here, so the attribution can
        // ask it while it runs.
        Message = Regles(O, TypeModeFichePhoto::Attribution).LancerAttribution(*Xi, Source, nullptr, InterruptionHorsLigne);
        return false;
      },
      Conservee);
  DireLignes(Message, ADire);
  return 0;
}

int ExporterPhotosHorsLigne(const std::vector<String>& AArguments, const std::function<void(const String&)>& ADire) {
  TOptionsPhotos O;
  if (!LireOptions(AArguments, false, O)) return 2;
  if (const int Code = VerifierRegle(O, ADire)) return Code;
  // Trailing slashes are dropped, "/a/b//" becoming "/a/b", but a lone "/" stays because the loop
  // stops at one character.
  String Dossier = ExpandFileName(O.Positionnels[1]);
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  if (!TDirectory::Exists(Dossier)) {
    ADire(Texte(SPhotosDossierAbsent, {Dossier}));
    return 1;
  }
  const TPhotosPubliees Photos;
  String Message;
  String Conservee;
  ModifierBaseHorsLigne(
      ExpandFileName(O.Positionnels[0]), u"photos",
      [&](TNetBase& ABase) {
        const TIdentiteSuperviseur Superviseur;
        if (TBaseXiVlt* Xi = dynamic_cast<TBaseXiVlt*>(ABase.GetBaseXi())) {
          // LireOptions refused the attribution's own options for this command, so PremierPrenom
          // is false and Reduire true here.
          TReglesFicheAttributionPhoto R = Regles(O, TypeModeFichePhoto::Export);
          R.RepertoireExport = Dossier;
          R.LancerExport(*Xi, nullptr, Message);
        }
        return false;
      },
      Conservee);
  ADire(Message);
  return 0;
}

}  // namespace qv
