/*
 * Scans the two folders set in the served base's automatic-task parameters, opens each candidate
 * base to read its card, and gives the entries locally or as a network reply. An entry carries
 * only a relative name, so a restore first turns it back into a local path with the same folder
 * and link tests as the listing. Restoring then closes the served base, reads the chosen file in
 * its place and falls back on the former file. The listing without arguments, the path lookup and
 * the restore all need a loaded base at rank 0, since the folders come from it.
 */
#include "admin/served/ListeArchives.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "admin/OrdreGetStreamBase.h"
#include "app/GestionnaireFichier.h"
#include "core/base/DateHeure.h"
#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/served/DossiersBasesServeur.h"
#include "admin/served/VltSauvegarde.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/people/CarteIdentiteDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/admin/QVPatience.h"

namespace qv {

QV_DEFINIR_CLASSE(TOrdreRechercherInfosArchive, TRequeteReseau)

namespace fs = std::filesystem;

namespace {

// Compares the characters, not the addresses: one side is wrapped in a string_view, so a literal
// written here matches the table's own text.
constexpr size_t CRangCarte(const char16_t* AElement) {
  for (size_t I = 0; I < TCarteIdentiteDor::cElements.size(); ++I)
    if (std::u16string_view(TCarteIdentiteDor::cElements[I]) == AElement) return I;
  return TCarteIdentiteDor::cElements.size();
}

// The card holds signed numbers while the entry's counts are unsigned: without the test, -1 would
// be shown as 4294967295.
Cardinal Compte(const TCarteIdentiteDor& ACarte, const char16_t* AElement) {
  const Integer N = ACarte.FNombres[CRangCarte(AElement)];
  return N > 0 ? static_cast<Cardinal>(N) : 0;
}

// symlink_status does not follow links, so a link has its own type and is refused even when it
// points to a regular file. A missing file or a refused access also gives false, without an
// exception, thanks to the error code.
bool FichierOrdinaire(const fs::path& AChemin) {
  std::error_code Erreur;
  return fs::symlink_status(AChemin, Erreur).type() == fs::file_type::regular;
}

bool DossierOrdinaire(const fs::path& AChemin) {
  std::error_code Erreur;
  return fs::symlink_status(AChemin, Erreur).type() == fs::file_type::directory;
}

// The date is the file's last write time, not one read in its name or its sub-folder's name.
// Building an entry opens the base file for its counts, so the cost of a listing grows with the
// number of files.
TypeAffichageListeArchi Entree(TypeEnumereTypeArchi AType, const fs::path& AFichier, const String& ANom) {
  TypeAffichageListeArchi E;
  E.TypeArchi = AType;
  const String Fichier = detail::DepuisCheminSysteme(AFichier);
  E.DateArchi = TFile::LastWriteTime(Fichier);
  E.CheminCompletBase = ANom;
  LireComptesCarte(Fichier, E);
  return E;
}

bool CommencePar(const String& ATexte, const String& ADebut) {
  return ATexte.size() >= ADebut.size() && detail::MemeNomSansCasse(ATexte.substr(0, ADebut.size()), ADebut);
}

// Null when nothing is loaded at rank 0. A non-null result therefore also proves that the served
// base exists, which the callers rely on.
TParametresTachesAuto* TachesServie() {
  TNetBase* Servie = GetNetBaseParNumero(0);
  return Servie && Servie->EstChargee() ? ParametresTachesAutoBase(Servie) : nullptr;
}

}  // namespace

// The counts are zeroed before the file is opened, so the early return after an exception leaves a
// valid entry with zeros and the listing goes on. The card's text is copied into Xml during the
// read and parsed afterwards.
void LireComptesCarte(const String& AFichier, TypeAffichageListeArchi& AEntree) {
  AEntree.NbDevoirs = AEntree.NbAbsences = AEntree.NbNotes = AEntree.NbApprec = 0;
  String Xml;
  try {
    AvecBaseEnLecture(AFichier, [&](Integer ARang) {
      if (TBaseXiDor* Base = GetBaseXiDor(ARang))
        if (const auto* Propriete = Base->Parametres<TParametresPropriete>()) Xml = Propriete->GetCarteIdentite();
    });
  } catch (Exception&) {
    return;
  }
  ComptesDepuisCarte(Xml, AEntree);
}

void ComptesDepuisCarte(const String& AXml, TypeAffichageListeArchi& AEntree) {
  AEntree.NbDevoirs = AEntree.NbAbsences = AEntree.NbNotes = AEntree.NbApprec = 0;
  if (AXml.empty()) return;
  TCarteIdentiteDor Carte;
  Carte.LireDepuisXml(AXml);
  AEntree.NbDevoirs = Compte(Carte, u"NBDEVOIRS");
  AEntree.NbAbsences = Compte(Carte, u"NBABSENCESELEVES");
  AEntree.NbNotes = Compte(Carte, u"NBNOTES");
  AEntree.NbApprec = Compte(Carte, u"NBAPPREC");
}

TArrayOfTypeAffichageListeArchi ListerArchives(const String& ANomBase, const String& ADossierSauvegardes,
                                               const String& ADossierArchives) {
  TArrayOfTypeAffichageListeArchi Liste;
  const TRef<IProgressionFenetre> Patience = CreerProgression(Texte(STraitementEnCoursArchives), 0);
  Patience->Afficher();
  // Hides the wait window on every way out, the early return and an exception included.
  const TAuFinal Masquer([&] { Patience->Masquer(); });
  const String Nom = ChangeFileExt(ExtractFileName(ANomBase), u"");
  // An empty name is a prefix of every file name, so without this return all the ".sauv" files of
  // the folder would be listed.
  if (Nom.empty()) return Liste;
  std::error_code Erreur;
  // The error code ends this loop at the first failure and keeps the entries already found; the
  // archive folder is still read afterwards.
  if (!ADossierSauvegardes.empty() && DossierOrdinaire(detail::CheminSysteme(ADossierSauvegardes)))
    for (fs::directory_iterator It(detail::CheminSysteme(ADossierSauvegardes), Erreur), Fin; !Erreur && It != Fin;
         It.increment(Erreur)) {
      const String Fichier = detail::DepuisCheminSysteme(It->path().filename());
      if (!CommencePar(Fichier, Nom) || !detail::MemeNomSansCasse(ExtractFileExt(Fichier), u".sauv")) continue;
      if (FichierOrdinaire(It->path())) Liste.push_back(Entree(TypeEnumereTypeArchi::Sauvegarde, It->path(), Fichier));
    }
  Erreur.clear();
  if (!ADossierArchives.empty() && DossierOrdinaire(detail::CheminSysteme(ADossierArchives)))
    for (fs::directory_iterator It(detail::CheminSysteme(ADossierArchives), Erreur), Fin; !Erreur && It != Fin;
         It.increment(Erreur)) {
      if (!DossierOrdinaire(It->path())) continue;
      // Unlike the prefix test used for backups, the whole name is fixed here: for "College.vlt",
      // only "College.arch" is looked for in each sub-folder.
      const fs::path Candidat = It->path() / detail::CheminSysteme(Nom + u".arch");
      if (FichierOrdinaire(Candidat))
        Liste.push_back(Entree(TypeEnumereTypeArchi::Archive, Candidat,
                               detail::DepuisCheminSysteme(It->path().filename()) + u"/" + Nom + u".arch"));
    }
  return Liste;
}

TArrayOfTypeAffichageListeArchi ListerArchives() {
  TNetBase* Servie = GetNetBaseParNumero(0);
  const TParametresTachesAuto* Taches = TachesServie();
  // Testing Taches is enough before using Servie: TachesServie gives null when there is no base at
  // rank 0.
  if (!Taches) return {};
  return ListerArchives(Servie->GetNomFichier(), Taches->GetParametresSauvegarde().RepertoireSauvegarde,
                        Taches->GetParametresArchivage().RepertoireArchivage);
}

TArrayOfTypeAffichageListeArchi TrierParDate(TArrayOfTypeAffichageListeArchi AListe) {
  std::stable_sort(AListe.begin(), AListe.end(),
                   [](const TypeAffichageListeArchi& A, const TypeAffichageListeArchi& B) { return A.DateArchi < B.DateArchi; });
  return AListe;
}

// The name may come from elsewhere than a fresh listing, so its shape is checked before the disk
// is touched. "College2.sauv" has one piece and fits a backup; "2026-12-13/College.arch" has two
// and fits an archive; "../x.arch" also has two but is stopped by the test on "..".
String CheminArchive(const TypeAffichageListeArchi& AEntree, const String& ADossierSauvegardes,
                     const String& ADossierArchives) {
  const fs::path Relatif = detail::CheminSysteme(AEntree.CheminCompletBase);
  const bool Sauvegarde = AEntree.TypeArchi == TypeEnumereTypeArchi::Sauvegarde;
  // A backup is a file of its folder, an archive a file of one sub-folder.
  auto Morceaux = std::distance(Relatif.begin(), Relatif.end());
  if (Relatif.empty() || Relatif.is_absolute() || Morceaux != (Sauvegarde ? 1 : 2)) return {};
  for (const fs::path& M : Relatif)
    if (M == ".." || M == ".") return {};
  const String& Dossier = Sauvegarde ? ADossierSauvegardes : ADossierArchives;
  if (Dossier.empty() || !DossierOrdinaire(detail::CheminSysteme(Dossier))) return {};
  const fs::path Chemin = detail::CheminSysteme(Dossier) / Relatif;
  // The final test looks only at the last piece of the path; a sub-folder that is a link would
  // lead outside the archive folder, so it is tested by itself.
  if (!Sauvegarde && !DossierOrdinaire(Chemin.parent_path())) return {};
  return FichierOrdinaire(Chemin) ? detail::DepuisCheminSysteme(Chemin) : String();
}

String CheminArchive(const TypeAffichageListeArchi& AEntree) {
  const TParametresTachesAuto* Taches = TachesServie();
  if (!Taches) return {};
  return CheminArchive(AEntree, Taches->GetParametresSauvegarde().RepertoireSauvegarde,
                       Taches->GetParametresArchivage().RepertoireArchivage);
}

namespace {

// The manager's windows, but a save-as answered with the final name.
class TIHMRestauration : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMRestauration(TRef<IIHMGestionFichier> AIHM, String AFinal)
      : TObjetInterfacable(true), FIHM(std::move(AIHM)), FFinal(std::move(AFinal)) {}
  TRef<IProgression> CreerProgression(const String& AMessage, Byte AOptions) override {
    return FIHM->CreerProgression(AMessage, AOptions);
  }
  bool TraiterException(Exception& AException) override { return FIHM->TraiterException(AException); }
  void AfficherErreur(const String& AMessage, const String& ATitre) override { FIHM->AfficherErreur(AMessage, ATitre); }
  bool DemanderNomNouvelleBase(String& AFichier, const String& ARepertoireInitial, const String& AExtension) override {
    return FIHM->DemanderNomNouvelleBase(AFichier, ARepertoireInitial, AExtension);
  }
  bool ConfirmerRemplacement() override { return FIHM->ConfirmerRemplacement(); }
  // The proposed text is ignored: the manager gets the final name without any window, in a new
  // object that it owns.
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String&) override {
    auto Infos = std::make_unique<TInfosFichierEnregistrerSous>();
    Infos->InitChoixImpose(FFinal, false);
    return Infos;
  }
  TypeReponseQuestionFichier PoserQuestion(const String& AMessage, const String& ATitre, bool AAvecAnnuler) override {
    return FIHM->PoserQuestion(AMessage, ATitre, AAvecAnnuler);
  }

 private:
  TRef<IIHMGestionFichier> FIHM;
  String FFinal;
};

// The application's own manager is preferred, with the plain one when the application supplies
// none. The base is looked up again at each call, so no pointer is kept across a closing. AFinal
// is empty when the former base is read again under its own name.
bool LireDansLaBaseServie(const String& AFichier, const String& AFinal, const TRef<IIHMGestionFichier>& AIHM) {
  TNetBase* Base = GetListeBases().GetNetBase(0);
  if (!Base) return false;
  std::unique_ptr<TGestionnaireFichier> G = TGestionnaireFichier::CreerDepuisApplication(AFichier, Base, AIHM);
  if (!G) G = std::make_unique<TGestionnaireFichier>(AFichier, Base, AIHM);
  return G->LireLaBase(false, AFinal);
}

}  // namespace

// A backup of 5 March 2026 for "College.vlt" gives "College_SauvegardeDu05-03-2026.vlt". Day and
// month are padded to two digits. The time is not part of the name, so two backups of the same day
// share it.
String NomFinalRestauration(const String& ANomBase, const TypeAffichageListeArchi& AEntree) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(AEntree.DateArchi, A, M, J);
  const auto Deux = [](Word N) { return String(N < 10 ? u"0" : u"") + IntToStr(N); };
  const String Suffixe = String(AEntree.TypeArchi == TypeEnumereTypeArchi::Sauvegarde ? u"SauvegardeDu" : u"ArchiveDu") +
                         Deux(J) + u"-" + Deux(M) + u"-" + IntToStr(A);
  return ChangeFileExt(ANomBase, u"") + u"_" + Suffixe + u".vlt";
}

bool RestaurerArchive(const TypeAffichageListeArchi& AEntree, const TRef<IIHMGestionFichier>& AIHM,
                      const std::function<bool(const String& AQuestion)>& AConfirmer) {
  TNetBase* Servie = GetNetBaseParNumero(0);
  if (!Servie || !Servie->EstChargee() || !AIHM) return false;
  // The former name and the entry's path are both taken before the closing: the name is needed to
  // go back, and the path depends on folders stored in the base about to be closed.
  const String Ancienne = Servie->GetNomFichier();
  const String Fichier = CheminArchive(AEntree);
  if (Fichier.empty()) return false;
  const String Final = NomFinalRestauration(Ancienne, AEntree);
  Word A = 0, M = 0, J = 0;
  DecodeDate(AEntree.DateArchi, A, M, J);
  if (!AConfirmer ||
      !AConfirmer(Format(Texte(SConfirmerRestauration),
                         {ExtractFileName(Ancienne), IntToStr(J) + u"/" + IntToStr(M) + u"/" + IntToStr(A)})))
    return false;
  bool Restauree = false;
  try {
    // A refused closing leaves at once, without the fallback below.
    if (!TGestionnaireFichier::FermerBaseDansInterface()) return false;
    // Success needs both a true reading and a base really loaded at rank 0.
    Restauree = LireDansLaBaseServie(Fichier, Final, TRef<IIHMGestionFichier>(Creer<TIHMRestauration>(AIHM, Final).get())) &&
                EstNetBaseChargee(0);
  } catch (Exception&) {
    Restauree = false;
  }
  if (Restauree) return true;
  try {
    // The former base is read only if rank 0 is empty, so a base still loaded there is not read
    // over. A second failure is swallowed too, and the result stays false.
    if (!EstNetBaseChargee(0)) LireDansLaBaseServie(Ancienne, {}, AIHM);
  } catch (Exception&) {
  }
  return false;
}

// The field order is the wire format: DeserialiserReponse reads in exactly this order, so a change
// here must be made there as well. The inherited part goes first on both sides.
void TOrdreRechercherInfosArchive::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::SerialiserReponse(AFormatter, AFormat);
  IBinaryFormatter& F = FormatterBinaireOrdre(AFormatter);
  F.EcrireInteger(static_cast<Integer>(Resultat.size()));
  for (const TypeAffichageListeArchi& E : Resultat) {
    F.EcrireByte(static_cast<Byte>(E.TypeArchi));
    F.EcrireDateTime(E.DateArchi);
    F.EcrireCardinal(E.NbDevoirs);
    F.EcrireCardinal(E.NbAbsences);
    F.EcrireCardinal(E.NbNotes);
    F.EcrireCardinal(E.NbApprec);
    F.EcrireChaine(E.CheminCompletBase);
  }
}

void TOrdreRechercherInfosArchive::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::DeserialiserReponse(AFormatter, AFormat);
  IBinaryFormatter& F = FormatterBinaireOrdre(AFormatter);
  Resultat.clear();
  // A negative return from a read means failure; turning it into an exception stops the loop at a
  // truncated reply instead of adding entries with default values.
  const auto Lu = [](Integer ALus) {
    if (ALus < 0) throw EReadError(u"TOrdreRechercherInfosArchive");
  };
  Integer Nombre = 0;
  Lu(F.LireInteger(Nombre));
  // Checked before the loop, so a corrupt count cannot drive it: 100000 is accepted, 100001
  // refused. The list grows only with entries actually read.
  if (Nombre < 0 || Nombre > CMaxEntreesListeArchives) throw EReadError(u"TOrdreRechercherInfosArchive");
  for (Integer I = 0; I < Nombre; ++I) {
    TypeAffichageListeArchi E;
    Byte Type = 0;
    Lu(F.LireByte(Type));
    // Only 0 and 1 have a name in the enumeration; another byte must be refused before the cast.
    if (Type > 1) throw EReadError(u"TOrdreRechercherInfosArchive");
    E.TypeArchi = static_cast<TypeEnumereTypeArchi>(Type);
    Lu(F.LireDateTime(E.DateArchi));
    Lu(F.LireCardinal(E.NbDevoirs));
    Lu(F.LireCardinal(E.NbAbsences));
    Lu(F.LireCardinal(E.NbNotes));
    Lu(F.LireCardinal(E.NbApprec));
    Lu(F.LireChaine(E.CheminCompletBase));
    Resultat.push_back(std::move(E));
  }
}

// The sender check must stay before the listing. Its return value is not used, so only an
// exception from it can prevent the folders from being read.
void TOrdreRechercherInfosArchive::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  ExpediteurAdministrateurOrdreBase(*this, false);
  Resultat = ListerArchives();
}

void DeclarerOrdreRechercherInfosArchive() { TOrdreRechercherInfosArchive::DeclarerMetaInfoClasse(); }

}  // namespace qv
