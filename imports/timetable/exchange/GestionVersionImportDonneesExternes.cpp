/*
 * Finds out which product and version the imported data come from and from what day courses are
 * imported, then answers the import's questions about them. The lookup sets defaults, then reads
 * the constants file, if the collection holds it, through a reader that stores the version and,
 * for versions past a threshold, the date. The answers come from shared values, so they have
 * meaning only once that lookup or the setters have run.
 */
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "admin/LecteurZip.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/objets/Calendrier.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

namespace {

TypeVersion VersionDuSeuil(const TypeSeuilVersionAnnee& ASeuil) {
  return CreerVersion(std::vector<Byte>(ASeuil.Numeros.begin(), ASeuil.Numeros.begin() + ASeuil.Nombre));
}

// A case-sensitive search anywhere in the name, so a longer application name that contains the
// product's name still matches.
bool NomContient(StringView ANom) { return VersionImportKrT.NomApplication.find(ANom) != String::npos; }

// A number of the table truncated and kept in one byte (its low byte, as a whole number modulo
// 256); a value that is no finite number gives 0.
Byte OctetDuNombre(Double AValeur) {
  if (!std::isfinite(AValeur)) return 0;
  // Reducing first keeps the conversion defined, since casting a floating value outside the range
  // of a Byte is undefined in C++. 258.7 gives 2 and -1 gives 255.
  Double Reste = std::fmod(std::trunc(AValeur), 256.0);
  if (Reste < 0) Reste += 256.0;
  return static_cast<Byte>(Reste);
}

TDateTime DateFichierDuDossier(const String& ARepertoire, const String& ANom) {
  // The name must be a plain file name that NomEntreeZipAdmis returns unchanged. 0 stands for no
  // date, also after a failed stat or for anything but a regular file.
  if (ARepertoire.empty() || NomEntreeZipAdmis(ANom) != ANom || ANom.find(u'/') != String::npos) return 0;
  struct stat Etat {};
  const std::string Chemin = StringVersUtf8(IncludeTrailingPathDelimiter(ARepertoire) + ANom);
  if (::stat(Chemin.c_str(), &Etat) != 0 || !S_ISREG(Etat.st_mode)) return 0;
  return detail::DateHeureLocale(Etat.st_mtim.tv_sec, Etat.st_mtim.tv_nsec);
}

}  // namespace

// The first row for the year decides; a year without a row sets no condition, and every version
// passes.
bool VersionPasseSeuilAnnee(const TypeVersion& AVersion, std::span<const TypeSeuilVersionAnnee> ASeuils,
                            Cardinal AAnnee) {
  for (const TypeSeuilVersionAnnee& S : ASeuils)
    if (S.Annee == AAnnee) return VersionSuperieure(AVersion, VersionDuSeuil(S));
  return true;
}

void TGestionVersionImportDonneesExternes::InitialiserVersionImport(bool AInitialiserDate, bool ADKrt) {
  // The numbers start empty but the product name is set, so the product tests already answer when
  // no constants file is read. With AInitialiserDate false the previous date stays.
  VersionImportKrT = TypeVersion{{}, ADKrt ? String(CNomProduitKrT) : String(CNomProduitZQ)};
  if (AInitialiserDate) SetDateDebutImport(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(Date()));
  DomaineImportKrT = TypeDomaine{};
}

void TGestionVersionImportDonneesExternes::SetVersionLue(const TypeVersion& AVersion) { VersionImportKrT = AVersion; }

void TGestionVersionImportDonneesExternes::SetDateDebutImport(TDateTime ADateDebut) {
  DateDebutImportKrT = std::isfinite(ADateDebut) ? std::trunc(ADateDebut) : 0;
}

void TGestionVersionImportDonneesExternes::SetDomaineImport(const TypeDomaine& ADomaine) { DomaineImportKrT = ADomaine; }
TypeDomaine TGestionVersionImportDonneesExternes::DomaineImportDesCours() { return DomaineImportKrT; }
TDateTime TGestionVersionImportDonneesExternes::DateDebutImportDesCours() { return DateDebutImportKrT; }

String TGestionVersionImportDonneesExternes::DateDebutImportDesCoursEnChaine() {
  Word A = 0, M = 0, J = 0;
  DecodeDate(DateDebutImportKrT, A, M, J);
  char Tampon[32];
  std::snprintf(Tampon, sizeof Tampon, "%.2d/%.2d/%.4d", int(J), int(M), int(A));
  return Utf8VersString(Tampon);
}

bool TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentDKRT() { return NomContient(CNomProduitKrT); }
bool TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentDZELMORANTIQUE() {
  return NomContient(CNomProduitZQ);
}

bool TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(Cardinal AAnnee) {
  return LesDonneesExternesProviennentDKRT() && VersionPasseSeuilAnnee(VersionImportKrT, CSeuilsVersionKrT, AAnnee);
}

bool TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeZQAnnee(Cardinal AAnnee) {
  return LesDonneesExternesProviennentDZELMORANTIQUE() &&
         VersionPasseSeuilAnnee(VersionImportKrT, CSeuilsVersionZQ, AAnnee);
}

bool TGestionVersionImportDonneesExternes::NouveauCodageLoginEtMotDePasse() {
  return LesDonneesExternesProviennentAuMoinsDeKRTAnnee(2012) || LesDonneesExternesProviennentAuMoinsDeZQAnnee(2013);
}

bool TGestionVersionImportDonneesExternes::NouvelleGestionKRTDImportDesCours() {
  return LesDonneesExternesProviennentDKRT() &&
         VersionSuperieure(VersionImportKrT, VersionDuSeuil(CSeuilNouvelleGestionCoursKrT));
}

bool TGestionVersionImportDonneesExternes::NouvelleGestionZQDImportDesCours() {
  return LesDonneesExternesProviennentDZELMORANTIQUE() &&
         VersionSuperieure(VersionImportKrT, VersionDuSeuil(CSeuilNouvelleGestionCoursZQ));
}

void TGestionVersionImportDonneesExternes::ValidationDeLaDateDebutImportDesCours(TDateTime APremiereDate,
                                                                                   TDateTime ADerniereDate) {
  // Whole days are compared, so the hour of either bound has no effect. A date of 0, left when
  // none was found, moves up to the first day.
  SetDateDebutImport(DateDebutImportKrT);
  const TDateTime Premier = std::trunc(APremiereDate), Dernier = std::trunc(ADerniereDate);
  if (DateDebutImportKrT < Premier)
    DateDebutImportKrT = Premier;
  else if (DateDebutImportKrT > Dernier)
    DateDebutImportKrT = Dernier;
}

void TGestionVersionImportDonneesExternes::ValidationDeLaDateDebutImportDesCoursSinonEstReInitialisee() {
  SetDateDebutImport(DateDebutImportKrT);
  TBaseXiVlt* Base = GetBaseXiVltCourante();
  // Without a current base or its year parameters the date is only cut to a whole day, with no
  // bounds applied.
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  if (Annee) ValidationDeLaDateDebutImportDesCours(Annee->GetPremiereDate(), Annee->GetDerniereDate());
}

// False is returned on every path, so the result does not tell whether a version was read. Without
// a VERPROD field the version set beforehand stays.
bool TGestionVersionImportDonneesExternes::LireVersionProduit(TFichierDBase& ATable) {
  if (!ATable.ChampExiste(u"VERPROD")) return false;
  const String Nom = ATable.LireChaine(u"VERPROD");
  const String Quatrieme = ATable.ChampExiste(u"VERSSREA") ? String(u"VERSSREA") : String(u"VERSSRE");
  TypeVersion V;
  V.NomApplication = Nom;
  for (const String& Champ : {String(u"VERVERS"), String(u"VERSOUS"), String(u"VERREAL"), Quatrieme})
    V.Numeros.push_back(OctetDuNombre(ATable.LireNombre(Champ)));
  SetVersionLue(V);
  return false;
}

bool TGestionVersionImportDonneesExternes::LireDateDebutImport(TFichierDBase& ATable, const String& ARepertoireEchange) {
  TDateTime D = ATable.LireDate(u"IMPDATE");
  // A date of 0 falls back on the file's modification date in the exchange folder. If that is 0
  // too, 0 replaces the default date until validation raises it to the first day.
  if (D == 0) D = DateFichierDuDossier(ARepertoireEchange, ATable.NomFichier());
  SetDateDebutImport(D);
  return false;
}

bool TGestionVersionImportDonneesExternes::LireConstantesVersionKrT(TFichierDBase& ATable,
                                                                  const String& ARepertoireEchange) {
  // The version must be stored first, since the next test reads it. A version that fails the test
  // keeps the date set by the initialisation.
  LireVersionProduit(ATable);
  if (NouvelleGestionKRTDImportDesCours()) LireDateDebutImport(ATable, ARepertoireEchange);
  return false;
}

bool TGestionVersionImportDonneesExternes::LireConstantesVersionZQ(TFichierDBase& ATable,
                                                                 const String& ARepertoireEchange) {
  LireVersionProduit(ATable);
  if (NouvelleGestionZQDImportDesCours()) LireDateDebutImport(ATable, ARepertoireEchange);
  return false;
}

void TGestionVersionImportDonneesExternes::RechercheDeLaVersionEtDeLaDateDebutImport(
    ICollectionFluxImportExport* ACollection, bool ADKrt, const String& ARepertoireEchange,
    const TypeSignalementDBase& ASignaler) {
  InitialiserVersionImport(true, ADKrt);
  // The folder is captured by value because the reader is kept in the item's record and called
  // from there.
  const TypeActionDBase Lecteur = [ADKrt, ARepertoireEchange](TFichierDBase& ATable) {
    return ADKrt ? LireConstantesVersionKrT(ATable, ARepertoireEchange)
                 : LireConstantesVersionZQ(ATable, ARepertoireEchange);
  };
  // The item table serves this lookup alone and is freed after it, whatever happens.
  struct TLiberer {
    ~TLiberer() { LibererTableFichiers(); }
  } Liberer;
  // This empties the item table, and the guard above frees it on leaving, so the lookup must not
  // run between an import's declarations and their reading.
  InitialiserTableFichiers();
  const Cardinal N = DeclarerFichierOuDonnee(ACollection, true, CNomFichierConstantesKrT, {}, Lecteur, I_KRT_Tout);
  TypeFichierOuDonneeKrTDBase Item;
  // When the file is absent, the defaults set at the start remain.
  if (N != 0 && LireFichierOuDonnee(N, Item) && Item.Actif) LireFichierDeLaCollection(N, ACollection, ASignaler);
}

}  // namespace qv
