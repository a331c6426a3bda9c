/*
 * Stores and restores the identity of a base: its card, dates, origin, identifiers and the drive
 * that holds it. Writing is not passive: the card, the date of writing and the drive are worked
 * out at that moment, and the card and the date are also put back into the parameter object.
 * Reading follows the current layout or one of two older ones, whose values partly belong to other
 * parameter objects and are handed to them when these exist. Stored values carry no tags, so a
 * value without a destination must still be read to keep the stream in step.
 */
#include "school/stored/people/NetParametresPropriete.h"

#include <sys/statvfs.h>

#include <fstream>
#include <sstream>

#include "core/base/DateHeure.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "core/systeme/QVPath.h"
#include "school/stored/people/CarteIdentiteDor.h"
#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/stored/people/NetParametresTachesAuto.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {

using fil::Ecrire;

namespace {

// The file system type of a mount point, from the process's mount table (empty when absent).
String SystemeFichiersDe(const String& APointMontage) {
  // Each line of the table begins with the device, the mount point and the type. The search does
  // not stop at the first match: when several file systems are mounted on one point, the last line
  // is the one that hides the others, so its type is returned.
  std::ifstream Table("/proc/self/mounts");
  const std::string Cherche = StringVersUtf8(APointMontage);
  std::string Ligne;
  String Trouve;
  while (std::getline(Table, Ligne)) {
    std::istringstream Champs(Ligne);
    std::string Peripherique, Point, Type;
    if ((Champs >> Peripherique >> Point >> Type) && Point == Cherche) Trouve = Utf8VersString(Type);
  }
  return Trouve;
}

// The order of the member pointers is the stored order, shared by the writer and the reader of the
// record; swapping two of them changes the format.
constexpr std::tuple cCompteursReserves{&TypeEnregistrementReserve::Premier, &TypeEnregistrementReserve::Second,
                                        &TypeEnregistrementReserve::Troisieme, &TypeEnregistrementReserve::Quatrieme,
                                        &TypeEnregistrementReserve::Cinquieme};
constexpr std::tuple cOrigine{&TypeInfosOrigineClientServeur::FOrigineClientServeur,
                              &TypeInfosOrigineClientServeur::FNumeroClient, &TypeInfosOrigineClientServeur::FAvecExportSTS};
// Used by the older layout alone in the code below, where the two identifiers open the block
// instead of coming after the origin.
constexpr std::tuple cIdentifiants{QV_ACCES_PARAMETRE(TParametresPropriete, IdentificateurBase),
                                   QV_ACCES_PARAMETRE(TParametresPropriete, IdentProprietaire)};

}  // namespace

// Refreshes the three drive fields from the place of the base's file. Without a base, a file name
// or a folder they keep what was read or their initial values, and that is what gets written.
void TNetParametresPropriete::CalculerLecteur() {
  if (!FNetBase || FNetBase->GetNomFichier().empty()) return;
  const String Dossier = ExtractFilePath(FNetBase->GetNomFichier());
  if (Dossier.empty()) return;
  const String Point = TDisqueInfos::LecteurDuChemin(Dossier);
  // Set before the call that may fail: if statvfs fails, the type is new while the file system
  // name and its flags stay as they were.
  FTypeLecteur = TDisqueInfos::GetTypeDisque(Dossier, false) == DRIVE_REMOTE ? 4 : 3;
  // The keyword struct is needed because the system also declares a function named statvfs, which
  // hides the type's plain name.
  struct statvfs Infos {};
  if (statvfs(StringVersUtf8(Point).c_str(), &Infos) != 0) return;
  FSystemeFichiers = SystemeFichiersDe(Point);
  FDrapeauxSystemeFichiers = static_cast<Cardinal>(Infos.f_flag);
}

void TNetParametresPropriete::EcrireDatesReservees(IFormatter* AFormatter) {
  for (TDateTime Date : FDatesReservees) fil::Ecrire(AFormatter, Date);
}

void TNetParametresPropriete::LireDatesReservees(IFormatter* AFormatter) {
  for (TDateTime& Date : FDatesReservees) Date = fil::Lire<Double>(AFormatter);
}

void TNetParametresPropriete::EcrireReserve(IFormatter* AFormatter) {
  for (Boolean B : FReserve.Drapeaux) fil::Ecrire(AFormatter, B);
  EcrireChamps(AFormatter, FReserve, cCompteursReserves);
}

// Keeps the flags and counters in FReserve so that EcrireReserve can give them back unchanged,
// flags first.
void TNetParametresPropriete::LireReserve(IFormatter* AFormatter) {
  for (Boolean& B : FReserve.Drapeaux) B = fil::Lire<Boolean>(AFormatter);
  LireChamps(AFormatter, FReserve, cCompteursReserves);
}

// A writing into a stream (EB_EcritureFlux) carries no date.
bool TNetParametresPropriete::EcritureSansDate() const { return FNetBase && FNetBase->AEtat(EB_EcritureFlux); }

// The card, built at each writing, named after the base file (that of the base it is a clone of,
// for a clone).
void TNetParametresPropriete::EcrireCarte(IFormatter* AFormatter) {
  // Not const, because the fresh card is stored in the object before being written.
  auto& P = Objet<TParametresPropriete>();
  // A base in the EB_SansServices state that has a source takes the source's file; otherwise its
  // own file is used, which may be null.
  TNetBase* Fichier = FNetBase && FNetBase->AEtat(EB_SansServices) && FNetBase->GetBaseSource() ? FNetBase->GetBaseSource()
                                                                                                  : FNetBase;
  // Folder and extension are dropped: a file "/data/lycee.abc" gives "lycee". Without a file the
  // name is empty.
  const String NomOriginal = Fichier ? ChangeFileExt(ExtractFileName(Fichier->GetNomFichier()), u"") : String();
  // Without FBaseXiDor no card can be built, and the one already in the object is written as it
  // stands.
  if (FBaseXiDor) P.SetCarteIdentite(TCarteIdentiteDor().Construire(*FBaseXiDor, NomOriginal, EcritureSansDate()));
  fil::Ecrire(AFormatter, P.GetCarteIdentite());
}

void TNetParametresPropriete::LireCarte(IFormatter* AFormatter) {
  Objet<TParametresPropriete>().SetCarteIdentite(fil::Lire<String>(AFormatter));
}

void TNetParametresPropriete::EcrireOrigine(IFormatter* AFormatter) {
  const TypeInfosOrigineClientServeur& O = Objet<TParametresPropriete>().GetInfosOrigineClientServeur();
  EcrireChamps(AFormatter, O, cOrigine);
  // The list has no fixed length, so its size goes before the entries; LireOrigine relies on it
  // for the current form.
  fil::Ecrire(AFormatter, static_cast<Integer>(O.FInfosEtablissementSconet.size()));
  for (const TypeInfosEtablissementSconet& E : O.FInfosEtablissementSconet) {
    fil::Ecrire(AFormatter, E.FNumeroRNESconet);
    fil::Ecrire(AFormatter, E.FAnneeScolaireSconet);
    fil::Ecrire(AFormatter, E.FIdentEtab);
  }
}

// This writing's date, kept as the object's last modification.
void TNetParametresPropriete::EcrireDateEcriture(IFormatter* AFormatter) {
  auto& P = Objet<TParametresPropriete>();
  // For a writing into a stream the object's date becomes 0 as well, not just the stored value, so
  // two such writings do not differ by their time.
  P.SetDateDerniereModification(EcritureSansDate() ? 0 : Now());
  fil::Ecrire(AFormatter, P.GetDateDerniereModification());
}

void TNetParametresPropriete::LireDateEcriture(IFormatter* AFormatter) {
  Objet<TParametresPropriete>().SetDateDerniereModification(fil::Lire<Double>(AFormatter));
}

void TNetParametresPropriete::EcrireLecteur(IFormatter* AFormatter) {
  // Must come before the three writes, which otherwise would store the drive known from the last
  // reading.
  CalculerLecteur();
  fil::Ecrire(AFormatter, FTypeLecteur);
  fil::Ecrire(AFormatter, FSystemeFichiers);
  fil::Ecrire(AFormatter, FDrapeauxSystemeFichiers);
}

void TNetParametresPropriete::LireOrigine(IFormatter* AFormatter) {
  auto& P = Objet<TParametresPropriete>();
  TypeInfosOrigineClientServeur O;
  // These bases hold no origin: nothing is taken from the stream and the object receives a default
  // record. LireAvant20KRT relies on this when it calls here for them.
  if (DeProduit(PQV_KRT) && VersionAvant({16, 0, 2})) {
    P.SetInfosOrigineClientServeur(O);
    return;
  }
  LireChamps(AFormatter, O, cOrigine);
  // This form has neither a count nor the last Cardinal of an establishment. A timetabling base of
  // version 18 thus gives two entries of String and Integer, while one of version 20 begins with
  // its count.
  const bool DeuxDuProduitKRT = DeProduit(PQV_KRT) && VersionAvant({20});
  const Integer Nombre = DeuxDuProduitKRT ? 2 : fil::Lire<Integer>(AFormatter);
  // The minimum size of an entry is 8 bytes without the Cardinal and 12 with it; the count is
  // checked against it before the loop.
  VerifierNombreLisible(AFormatter, Nombre, DeuxDuProduitKRT ? 8 : 12);
  for (Integer I = 0; I < Nombre; ++I) {
    TypeInfosEtablissementSconet E;
    E.FNumeroRNESconet = fil::Lire<String>(AFormatter);
    E.FAnneeScolaireSconet = fil::Lire<Integer>(AFormatter);
    if (!DeuxDuProduitKRT) E.FIdentEtab = fil::Lire<Cardinal>(AFormatter);
    O.FInfosEtablissementSconet.push_back(E);
  }
  P.SetInfosOrigineClientServeur(O);
}

void TNetParametresPropriete::LireLecteur(IFormatter* AFormatter) {
  FTypeLecteur = fil::Lire<Integer>(AFormatter);
  FSystemeFichiers = fil::Lire<String>(AFormatter);
  FDrapeauxSystemeFichiers = fil::Lire<Cardinal>(AFormatter);
}

// Reads the archive settings first and the backup settings second, the reverse of
// LireSauvegardeBase in the automatic tasks block. Both are passed on to the automatic tasks
// parameters, where they now belong.
void TNetParametresPropriete::LireArchivageEtSauvegarde(IFormatter* AFormatter) {
  AppliquerArchivageLu(*this, LireArchivageVeltrac(AFormatter));
  VerifierCanari(AFormatter);
  AppliquerSauvegardeLue(*this, LireSauvegarde(AFormatter));
  VerifierCanari(AFormatter);
}

void TNetParametresPropriete::LireAvant20(IFormatter* AFormatter) {
  auto& P = Objet<TParametresPropriete>();
  LireChamps(AFormatter, P, cIdentifiants);
  // The older reserved record: read, no meaning kept.
  VerifierCanari(AFormatter);
  for (Integer I = 0; I < 3; ++I) fil::Lire<Boolean>(AFormatter);
  for (Integer I = 0; I < 5; ++I) fil::Lire<Cardinal>(AFormatter);
  // Bases below 12 have four Booleans here and later ones five. One read too many or too few would
  // make the Canary check that follows fail.
  for (Integer I = 0, N = VersionAvant({12}) ? 4 : 5; I < N; ++I) fil::Lire<Boolean>(AFormatter);
  VerifierCanari(AFormatter);
  // Two Canaries stand side by side in this form, and both have to be consumed before the archive
  // settings.
  VerifierCanari(AFormatter);
  LireArchivageEtSauvegarde(AFormatter);
  P.SetNomBase(fil::Lire<String>(AFormatter));
  P.SetDateDerniereModification(fil::Lire<Double>(AFormatter));
  P.SetDateDerniereMAJSMS(fil::Lire<Double>(AFormatter));
  P.SetCarteIdentite(fil::Lire<String>(AFormatter));
  LireLecteur(AFormatter);
}

void TNetParametresPropriete::LireAvant20KRT(IFormatter* AFormatter) {
  auto& P = Objet<TParametresPropriete>();
  // May be null. The reads below are therefore kept apart from the setters: the bytes are taken in
  // either case, and the values are dropped when there is no object to receive them.
  auto* Monoposte = Autre<TParametresMonoposte>();
  const Boolean Drapeau = fil::Lire<Boolean>(AFormatter);
  if (Monoposte) Monoposte->SetDrapeauMonoposte(Drapeau);
  for (TDateTime& Date : FDatesReservees) Date = fil::Lire<Double>(AFormatter);
  // The passwords are stored for modes 1 and 2, whereas the feature records further down are
  // stored for modes 0 and 1.
  for (Integer Mode : {1, 2}) {
    TypeMotDePasseCrypte M;
    // Taken as a raw block of fixed size, with no length before it, and copied still encrypted.
    const TBytes O = fil::LireOctets(AFormatter, TypeMotDePasseCrypte::TailleOctets);
    std::copy(O.begin(), O.end(), M.FValeurCryptee.begin());
    if (Monoposte) Monoposte->SetMotDePasseMode(M, Mode);
  }
  VerifierCanari(AFormatter);
  for (Integer Mode : {0, 1}) {
    TypeFonctionnalitesMonoposte F;
    for (Boolean& B : F.Drapeaux) B = fil::Lire<Boolean>(AFormatter);
    F.PremierCardinal = fil::Lire<Cardinal>(AFormatter);
    F.SecondCardinal = fil::Lire<Cardinal>(AFormatter);
    for (Boolean& B : F.DrapeauxSuite) B = fil::Lire<Boolean>(AFormatter);
    if (Monoposte) Monoposte->SetFonctionnalitesMode(Mode, F);
  }
  VerifierCanari(AFormatter);
  // The reserved record, third form: read, no meaning kept.
  fil::Lire<Boolean>(AFormatter);
  for (Integer I = 0; I < 5; ++I) fil::Lire<Cardinal>(AFormatter);
  for (Integer I = 0; I < 8; ++I) fil::Lire<Boolean>(AFormatter);
  const String Racine = fil::Lire<String>(AFormatter);
  if (auto* Configuration = Autre<TParametresConfiguration>()) Configuration->SetFichierRacineHTML(Racine);
  VerifierCanari(AFormatter);
  const Double Seuil = fil::Lire<Double>(AFormatter);
  // The threshold is read on the line before, outside the condition, so a base without survey
  // parameters still moves past it.
  if (auto* Enquete = Autre<TParametresDEP>()) Enquete->SetSeuilDEP(Seuil);
  P.SetDateDerniereModification(fil::Lire<Double>(AFormatter));
  VerifierCanari(AFormatter);
  TypeVerrouillageSemaines V;
  V.ClotureAutomatique = fil::Lire<Boolean>(AFormatter);
  V.DomaineVerrouillage = TMethodesDomaine::Int64EnDomaine(fil::Lire<Int64>(AFormatter));
  if (auto* Configuration = Autre<TParametresConfiguration>()) Configuration->SetVerrouillageSemaines(V);
  // Below 16.0.2 the layout ends here, without card or closing Canaries. The call to LireOrigine
  // just resets the origin to its default.
  if (VersionAvant({16, 0, 2})) {
    LireOrigine(AFormatter);
    return;
  }
  P.SetCarteIdentite(fil::Lire<String>(AFormatter));
  VerifierCanari(AFormatter);
  LireOrigine(AFormatter);
  VerifierCanari(AFormatter);
}

void DonnerDatesReserveesPropriete(TNetParametresBaseDorvan& ABloc, TDateTime APremiere, TDateTime ASeconde) {
  // Without such a block the dates are dropped silently. They arrive as values already read, so
  // the stream stays in step.
  if (auto* Propriete = dynamic_cast<TNetParametresPropriete*>(ABloc.AutreBloc(u"PROP")))
    Propriete->SetDatesReservees(APremiere, ASeconde);
}

}  // namespace qv
