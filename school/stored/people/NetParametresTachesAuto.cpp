/*
 * Stores and restores the settings of the automatic tasks: exports, backups, archives, the
 * timetable import and the identifiers export. Most of the work is done by small record routines
 * driven by lists of member pointers, which give writer and reader one common order; the block's
 * methods add the pairs of entries, the Canaries and the differences between versions. Settings
 * read from older bases are adapted on the way in, mainly the folders. The routines that read and
 * apply the base's own backup and archive are shared with the property block, whose older form
 * carried them.
 */
#include "school/stored/people/NetParametresTachesAuto.h"

#include <cstring>

#include "core/base/Collation.h"
#include "core/config/Registre.h"
#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

using fil::Ecrire;

namespace {

String SansBlancs(const String& ATexte) {
  // Cuts the characters below 33, that is the space and the control characters, from both ends and
  // keeps those inside. For " a b " Debut stops at 1 and Fin at 4, which gives "a b"; a text of
  // blanks alone ends with Debut equal to Fin and gives an empty text.
  size_t Debut = 0, Fin = ATexte.size();
  while (Debut < Fin && ATexte[Debut] < 33) ++Debut;
  while (Fin > Debut && ATexte[Fin - 1] < 33) --Fin;
  return ATexte.substr(Debut, Fin - Debut);
}

// Covers just the middle of the export record. The activation and the set of changes before it and
// the period after it need a conversion, so EcrireExport and LireExport handle them by hand.
constexpr std::tuple cOptionsExport{&TypeParametresExportAutoVT::ExportOnSave, &TypeParametresExportAutoVT::ExportPourTousEtabs,
                                    &TypeParametresExportAutoVT::HeureExport, &TypeParametresExportAutoVT::HeureFixe};
// The backup record's fields in their stored order: the writer, the reader and the reader of
// bases below 16 go through this one list.
constexpr std::tuple cSauvegarde{&TypeParametresSauvegarde::SauvegardeActive, &TypeParametresSauvegarde::FrequenceSauvegarde,
                                 &TypeParametresSauvegarde::RepertoireSauvegarde,
                                 &TypeParametresSauvegarde::CompteurDerniereSauvegarde,
                                 &TypeParametresSauvegarde::DateDerniereSauvegarde};
constexpr std::tuple cArchivageKRT{&TypeArchivageAutomatiqueKRT::HeureArchivage, &TypeArchivageAutomatiqueKRT::Repertoire,
                                   &TypeArchivageAutomatiqueKRT::NombreMax};
constexpr std::tuple cArchivageProgramme{&TypeParametresArchivageVeltrac::ArchivageActif,
                                         &TypeParametresArchivageVeltrac::HeureArchivage,
                                         &TypeParametresArchivageVeltrac::NombreArchives};
// Separate from cArchivageProgramme because the archive folder is stored between the two groups;
// merging the lists would move it.
constexpr std::tuple cArchivageContenu{&TypeParametresArchivageVeltrac::DateProchainArchivage,
                                       &TypeParametresArchivageVeltrac::AvecPhoto, &TypeParametresArchivageVeltrac::AvecLettreType,
                                       &TypeParametresArchivageVeltrac::AvecDocJoint};
constexpr std::tuple cLectureAuto{&TypeParametresLectureAutoKrT::HeureImport, &TypeParametresLectureAutoKrT::IntervalleDImport,
                                  &TypeParametresLectureAutoKrT::RepertoireDeLecture};
constexpr std::tuple cExportCasIdProduit{&TypeInfoExportCasIdProduit::CodeRapprochement, &TypeInfoExportCasIdProduit::UrlExport,
                                         &TypeInfoExportCasIdProduit::ExportAutoActif};

void EcrireExport(IFormatter* F, const TypeParametresExportAutoVT& E) {
  Ecrire(F, E.Activer);
  // The set travels as a Cardinal and comes back through CardinalEnEnsemble in LireExport.
  Ecrire(F, TMethodesModificationsExportAutoVT::EnsembleEnCardinal(E.TypeModif));
  EcrireChamps(F, E, cOptionsExport);
  Ecrire(F, E.PeriodeExport.Valeur());
}

void LireExport(IFormatter* F, TypeParametresExportAutoVT& E) {
  E.Activer = fil::Lire<Boolean>(F);
  E.TypeModif = TMethodesModificationsExportAutoVT::CardinalEnEnsemble(fil::Lire<Cardinal>(F));
  LireChamps(F, E, cOptionsExport);
  E.PeriodeExport = TypeDuree::Creer(fil::Lire<Double>(F));
}

// The export record of bases below 16, 24 bytes.
void LireExportAncien(IFormatter* F, TypeParametresExportAutoVT& E) {
  // The record is a memory image, so its fields sit at fixed offsets: four single bytes at 0 to 3,
  // the hour at 4 to 7, a byte at 8 and the period at 16 to 23. Bytes 9 to 15 are skipped, as the
  // Double starts on a multiple of 8.
  const TBytes O = fil::LireOctets(F, 24);
  E.Activer = O[0] != 0;
  E.TypeModif = TMethodesModificationsExportAutoVT::CardinalEnEnsemble(O[1]);
  E.ExportOnSave = O[2] != 0;
  E.ExportPourTousEtabs = O[3] != 0;
  // Copied with memcpy because the byte buffer holds no object of that type to point at; the four
  // bytes are taken as they lie in memory.
  std::memcpy(&E.HeureExport, O.data() + 4, 4);
  E.HeureFixe = O[8] != 0;
  Double Periode = 0;
  std::memcpy(&Periode, O.data() + 16, 8);
  E.PeriodeExport = TypeDuree::Creer(Periode);
}

void EcrireSauvegarde(IFormatter* F, const TypeParametresSauvegarde& S) { EcrireChamps(F, S, cSauvegarde); }

void EcrireArchivageKRT(IFormatter* F, const TypeArchivageAutomatiqueKRT& A) {
  Ecrire(F, A.Activation);
  Ecrire(F, TMethodesOptionsArchivage::EnsembleEnCardinal(A.OptionsArchivage));
  EcrireChamps(F, A, cArchivageKRT);
}

TypeArchivageAutomatiqueKRT LireArchivageKRT(IFormatter* F) {
  TypeArchivageAutomatiqueKRT A;
  A.Activation = fil::Lire<Boolean>(F);
  A.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(fil::Lire<Cardinal>(F));
  LireChamps(F, A, cArchivageKRT);
  return A;
}

// The fields of a record of bases below 16, read one by one while the reads succeed: the first
// read that fails (a formatter whose exceptions are off) leaves that field and the following
// ones as they were.
class TLectureVerifiee {
 public:
  explicit TLectureVerifiee(IFormatter* AFormatter) : FFormatter(AFormatter) {}
  template <class T>
  TLectureVerifiee& operator>>(T& AValeur) {
    // The && stops at a failure: once FLu is false, EssayerLire is no longer called and the stream
    // does not advance through this reader.
    FLu = FLu && fil::EssayerLire(FFormatter, AValeur);
    return *this;
  }
  explicit operator bool() const { return FLu; }

 private:
  IFormatter* FFormatter;
  bool FLu = true;
};

void LireSauvegardeAvant16(IFormatter* F, TypeParametresSauvegarde& S) {
  TLectureVerifiee L(F);
  // The fold expands from the left, so the fields are read in the order of cSauvegarde. With
  // fields a, b and c it becomes ((L >> a) >> b) >> c.
  std::apply([&](auto... AChamp) { (L >> ... >> (S.*AChamp)); }, cSauvegarde);
}

// The options are one raw byte.
void LireArchivageKRTAvant16(IFormatter* F, TypeArchivageAutomatiqueKRT& A) {
  TLectureVerifiee L(F);
  Byte Options = 0;
  // The byte is converted only when both reads succeeded; otherwise the set already in A is kept
  // instead of being replaced by the set for 0.
  if (L >> A.Activation >> Options) A.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(Options);
  // Needs no test of its own: if a read above failed, these three do nothing.
  L >> A.HeureArchivage >> A.Repertoire >> A.NombreMax;
}

// The folder of a timetabling backup or archive record of a base below 22: the folder that the
// base's version gave that entry by default (entry 1 the client/server product's) becomes the
// current default folder; another folder is cleared when AEffacer, else kept.
String DossierKRTCorrige(const String& ADossier, const String& ADefautDeLaVersion, const String& ADefautCourant,
                         bool AEffacer) {
  // The comparison ignores case, so "C:\SAVE" matches a default of "c:\save". An empty default
  // means that no folder is known for that version, and the first test keeps it from matching an
  // empty ADossier.
  if (!ADefautDeLaVersion.empty() && TextesEgaux(ADossier, ADefautDeLaVersion, STX_SansCasse)) return ADefautCourant;
  return AEffacer ? String() : ADossier;
}

void EcrireArchivage(IFormatter* F, const TypeParametresArchivageVeltrac& A) {
  EcrireChamps(F, A, cArchivageProgramme);
  // Trimmed on the way out, so callers can pass the record with its folder as entered.
  Ecrire(F, SansBlancs(A.RepertoireArchivage));
  EcrireChamps(F, A, cArchivageContenu);
}

}  // namespace

TypeParametresSauvegarde LireSauvegarde(IFormatter* F) {
  TypeParametresSauvegarde S;
  LireChamps(F, S, cSauvegarde);
  return S;
}

TypeParametresArchivageVeltrac LireArchivageVeltrac(IFormatter* F) {
  TypeParametresArchivageVeltrac A;
  LireChamps(F, A, cArchivageProgramme);
  // Returned as stored, blanks included; AppliquerArchivageLu does the trimming.
  A.RepertoireArchivage = fil::Lire<String>(F);
  LireChamps(F, A, cArchivageContenu);
  return A;
}

// Takes the record by value and adjusts that copy before storing it. When the base or its
// automatic tasks parameters are missing, the record is dropped; its bytes were already consumed
// by the caller, so the reading can go on.
void AppliquerSauvegardeLue(TNetParametresBaseDorvan& ABloc, TypeParametresSauvegarde ASauvegarde) {
  auto* Taches = ABloc.GetBaseXiDor() ? ABloc.GetBaseXiDor()->Parametres<TParametresTachesAuto>() : nullptr;
  if (!Taches) return;
  ASauvegarde.RepertoireSauvegarde = SansBlancs(ASauvegarde.RepertoireSauvegarde);
  // The stored flag is overridden: a base saved with the backup inactive has it active after
  // reading.
  ASauvegarde.SauvegardeActive = true;
  Taches->SetParametresSauvegarde(ASauvegarde);
}

void AppliquerArchivageLu(TNetParametresBaseDorvan& ABloc, TypeParametresArchivageVeltrac AArchivage) {
  auto* Taches = ABloc.GetBaseXiDor() ? ABloc.GetBaseXiDor()->Parametres<TParametresTachesAuto>() : nullptr;
  if (!Taches) return;
  // Trimmed before the test for an empty folder below, so a folder made of blanks counts as empty.
  AArchivage.RepertoireArchivage = SansBlancs(AArchivage.RepertoireArchivage);
  AArchivage.ArchivageActif = true;
  if (AArchivage.RepertoireArchivage.empty()) Taches->InitialiserArchivageParDefaut(false);
  Taches->SetParametresArchivage(AArchivage);
}

// The rules of the block's declaration (NetParametresTachesAuto.blocs).

void TNetParametresTachesAuto::EcrireExportsVT(IFormatter* AFormatter) {
  // The entry for false goes first, then the one for true, and each is closed by its own Canary.
  // The other paired records of this block follow the same pattern.
  for (Boolean CS : {false, true}) {
    EcrireExport(AFormatter, Objet<TParametresTachesAuto>().GetParametresExportVT(CS));
    EcrireCanari(AFormatter);
  }
}

void TNetParametresTachesAuto::LireExportsVT(IFormatter* AFormatter) {
  auto& T = Objet<TParametresTachesAuto>();
  for (Boolean CS : {false, true}) {
    // Starts from the object's current record, so a field that the stored form does not supply
    // keeps its value.
    TypeParametresExportAutoVT E = T.GetParametresExportVT(CS);
    if (VersionAvant({16})) LireExportAncien(AFormatter, E);
    else LireExport(AFormatter, E);
    T.SetParametresExportVT(CS, E);
    VerifierCanari(AFormatter);
  }
}

void TNetParametresTachesAuto::EcrireSauvegardesKRT(IFormatter* AFormatter) {
  for (Boolean CS : {false, true}) {
    EcrireSauvegarde(AFormatter, Objet<TParametresTachesAuto>().GetParametresSauvegardeKRT(CS));
    EcrireCanari(AFormatter);
  }
}

void TNetParametresTachesAuto::LireSauvegardesKRT(IFormatter* AFormatter) {
  auto& T = Objet<TParametresTachesAuto>();
  const bool Avant16 = VersionAvant({16});
  for (Boolean CS : {false, true}) {
    // The current values matter below 16, where a failed read leaves the remaining fields
    // untouched. From 16 on the whole record is replaced.
    TypeParametresSauvegarde S = T.GetParametresSauvegardeKRT(CS);
    if (Avant16) LireSauvegardeAvant16(AFormatter, S);
    else S = LireSauvegarde(AFormatter);
    // Avant16 is passed as AEffacer. A folder other than that version's default is thus cleared
    // for a base of version 15 and kept for one of version 18; from 22 on the folder is not
    // examined.
    if (VersionAvant({22}))
      S.RepertoireSauvegarde = DossierKRTCorrige(
          S.RepertoireSauvegarde, TParametresTachesAuto::DossierSauvegardesKRTInstalle(Version(), CS, RegistreApplication()),
          TParametresTachesAuto::DossierSauvegardesKRTParDefaut(), Avant16);
    T.SetParametresSauvegardeKRT(CS, S);
    VerifierCanari(AFormatter);
  }
}

void TNetParametresTachesAuto::EcrireArchivesKRT(IFormatter* AFormatter) {
  for (Boolean CS : {false, true}) {
    EcrireArchivageKRT(AFormatter, Objet<TParametresTachesAuto>().GetParametresArchivageKRT(CS));
    EcrireCanari(AFormatter);
  }
}

// Works like LireSauvegardesKRT, except that clearing the folder also depends on the entry. For
// version 15, the entry for false with Activation true keeps its folder, the same entry inactive
// loses it, and the entry for true loses it in both cases; the version's default folder is
// replaced before this choice matters.
void TNetParametresTachesAuto::LireArchivesKRT(IFormatter* AFormatter) {
  auto& T = Objet<TParametresTachesAuto>();
  const bool Avant16 = VersionAvant({16});
  for (Boolean CS : {false, true}) {
    TypeArchivageAutomatiqueKRT A = T.GetParametresArchivageKRT(CS);
    if (Avant16) LireArchivageKRTAvant16(AFormatter, A);
    else A = LireArchivageKRT(AFormatter);
    // Below 16 an active standalone archive keeps a folder of its own.
    if (VersionAvant({22}))
      A.Repertoire = DossierKRTCorrige(
          A.Repertoire, TParametresTachesAuto::DossierArchivesKRTInstalle(Version(), CS, RegistreApplication()),
          TParametresTachesAuto::DossierArchivesKRTParDefaut(), Avant16 && (CS || !A.Activation));
    T.SetParametresArchivageKRT(CS, A);
    VerifierCanari(AFormatter);
  }
}

void TNetParametresTachesAuto::EcrireSauvegardeBase(IFormatter* AFormatter) {
  const auto& T = Objet<TParametresTachesAuto>();
  // When changes to the backup are forbidden, the settings kept from loading are written in place
  // of the current ones, so a change made since then does not reach the base. The same choice
  // applies to the backup and to the archive.
  const bool TelsQuAuChargement = TParametresTachesAuto::ChangementSauvegardeInterdit();
  TypeParametresSauvegarde Sauvegarde = TelsQuAuChargement ? T.GetSauvegardeAuChargement() : T.GetParametresSauvegarde();
  // Done on a local copy, so the object keeps its own text. The archive needs no such step here
  // because EcrireArchivage trims its folder.
  Sauvegarde.RepertoireSauvegarde = SansBlancs(Sauvegarde.RepertoireSauvegarde);
  EcrireSauvegarde(AFormatter, Sauvegarde);
  EcrireCanari(AFormatter);
  EcrireArchivage(AFormatter, TelsQuAuChargement ? T.GetArchivageAuChargement() : T.GetParametresArchivage());
  EcrireCanari(AFormatter);
}

void TNetParametresTachesAuto::LireSauvegardeBase(IFormatter* AFormatter) {
  // The backup comes before the archive in this block; LireArchivageEtSauvegarde of the property
  // block has them the other way round, so the two readers cannot replace each other.
  AppliquerSauvegardeLue(*this, LireSauvegarde(AFormatter));
  VerifierCanari(AFormatter);
  AppliquerArchivageLu(*this, LireArchivageVeltrac(AFormatter));
  VerifierCanari(AFormatter);
}

void TNetParametresTachesAuto::EcrireExportsSocleEnt(IFormatter* AFormatter) {
  for (Boolean CS : {false, true}) {
    const TypeParametresExportSocleEnt& E = Objet<TParametresTachesAuto>().GetParametresExportSocleEnt(CS);
    // The record is also an ordinary export record, so the common routine writes that part and
    // just the partner is added after it.
    EcrireExport(AFormatter, E);
    fil::Ecrire(AFormatter, static_cast<Cardinal>(E.SocleEntPartenaire));
    EcrireCanari(AFormatter);
  }
}

void TNetParametresTachesAuto::LireExportsSocleEnt(IFormatter* AFormatter) {
  auto& T = Objet<TParametresTachesAuto>();
  for (Boolean CS : {false, true}) {
    if (VersionAvant({16, 0, 2})) {
      // Such a base has no second export record: the default one.
      T.SetParametresExportSocleEnt(CS, TypeParametresExportSocleEnt{});
      // Skips the Canary check too: nothing was stored for this entry, and a check would take
      // bytes that belong to the next record.
      continue;
    }
    TypeParametresExportSocleEnt E = T.GetParametresExportSocleEnt(CS);
    LireExport(AFormatter, E);
    // Written as a Cardinal but narrowed by OctetBas before being checked against the enumeration.
    E.SocleEntPartenaire = EnumerationVerifiee<TypeSocleEntPartenaire>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter)));
    T.SetParametresExportSocleEnt(CS, E);
    VerifierCanari(AFormatter);
  }
}

// The timetable import record and its two closing Canaries.
void TNetParametresTachesAuto::EcrireLectureAuto(IFormatter* AFormatter) {
  const TypeParametresLectureAutoKrT& L = Objet<TParametresTachesAuto>().GetParametresLectureAutoKrT();
  // Enumerations and sets are widened to Cardinal here, and the reader takes them back at that
  // width.
  fil::Ecrire(AFormatter, static_cast<Cardinal>(L.FrequenceDActivation));
  EcrireChamps(AFormatter, L, cLectureAuto);
  // No count is stored: the length of the array is part of the format, and the reader derives its
  // own count from it.
  for (TDateTime Date : L.DateGenerationKrT) fil::Ecrire(AFormatter, Date);
  fil::Ecrire(AFormatter, TMethodesEnsembleMessagesDAlerteImportAutoKrt::EnsembleEnCardinal(L.MessagesDAlerte));
  fil::Ecrire(AFormatter, L.DateTimeProchainImportAutoKrT);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(L.ImportAutomatiqueDe));
  fil::Ecrire(AFormatter, L.IgnorerGAEV);
  EcrireCanari(AFormatter);
  EcrireCanari(AFormatter);
}

void TNetParametresTachesAuto::LireLectureAuto(IFormatter* AFormatter) {
  auto& T = Objet<TParametresTachesAuto>();
  const bool Avant21 = VersionAvant({21});
  // A copy of the current record, so the last date and IgnorerGAEV, which bases below 21 do not
  // hold, keep their present values.
  TypeParametresLectureAutoKrT L = T.GetParametresLectureAutoKrT();
  L.FrequenceDActivation = EnumerationVerifiee<TypeFrequenceDActivation>(fil::Lire<Cardinal>(AFormatter));
  LireChamps(AFormatter, L, cLectureAuto);
  // Bases below 21 have one date fewer: for an array of n dates the loop fills 0 to n - 2 and
  // leaves the last one alone. Reading it anyway would take the bytes of the alert messages.
  for (size_t D = 0; D < L.DateGenerationKrT.size() - (Avant21 ? 1 : 0); ++D) L.DateGenerationKrT[D] = fil::Lire<Double>(AFormatter);
  L.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoKrt::CardinalEnEnsemble(fil::Lire<Cardinal>(AFormatter));
  L.DateTimeProchainImportAutoKrT = fil::Lire<Double>(AFormatter);
  L.ImportAutomatiqueDe = EnumerationVerifiee<TypeImportAutomatique>(fil::Lire<Cardinal>(AFormatter));
  if (!Avant21) L.IgnorerGAEV = fil::Lire<Boolean>(AFormatter);
  VerifierCanari(AFormatter);
  VerifierCanari(AFormatter);
  // Stored after both Canary checks, so a record that fails them with an exception does not reach
  // the object.
  T.SetParametresLectureAutoKrT(L);
}

// The identifiers export record and its closing Canary.
void TNetParametresTachesAuto::EcrireExportCasIdProduit(IFormatter* AFormatter) {
  const TypeInfoExportCasIdProduit& I = Objet<TParametresTachesAuto>().GetInfoExportCasIdProduit();
  fil::Ecrire(AFormatter, I.RechercheParIdProduit);
  // One Byte here, unlike the Cardinal used for the enumerations of the timetable import; the
  // reader must keep the same width.
  fil::Ecrire(AFormatter, static_cast<Byte>(I.Destinataire));
  EcrireChamps(AFormatter, I, cExportCasIdProduit);
  EcrireCanari(AFormatter);
}

void TNetParametresTachesAuto::LireExportCasIdProduit(IFormatter* AFormatter) {
  // Starts from a default record rather than the current one, as the stored form has no variant by
  // version and fills the fields listed here in full.
  TypeInfoExportCasIdProduit I;
  I.RechercheParIdProduit = fil::Lire<Boolean>(AFormatter);
  I.Destinataire = EnumerationVerifiee<TypeDestExportCasIdProduit>(fil::Lire<Byte>(AFormatter));
  LireChamps(AFormatter, I, cExportCasIdProduit);
  VerifierCanari(AFormatter);
  // Copied as it stands (no change command).
  Objet<TParametresTachesAuto>().SetInfoExportCasIdProduit(I);
}

}  // namespace qv
