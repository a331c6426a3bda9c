/*
 * Supplies the hand-written readers and writers of the configuration, single-station, resources
 * and absence blocks, for fields and older layouts that a plain field list cannot describe. The
 * block methods fetch their parameter object with Objet, take values from the formatter in stored
 * order and hand them over through setters, so the order of the calls is the file format. The
 * older forms of "PCF" are put together from the group readers of TGroupesConfiguration, which
 * LireOptionsAnciennesConfiguration uses too. Writers and readers of one record come in pairs that
 * must change together.
 */
#include "school/stored/people/NetParametresConfiguration.h"

#include <cstring>

#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"

namespace qv {

using fil::Ecrire;

// The blocks' fields are declared in NetParametresConfiguration.blocs; here are their rules and
// their older forms.

// ---------------------------------------------------------------------------------------------
// "PCF"

namespace {

using TConfiguration = TParametresConfiguration;
constexpr std::tuple cAffichages{QV_ACCES_PARAMETRE(TConfiguration, RangRessourceEleve),
                                 QV_ACCES_PARAMETRE(TConfiguration, AfficherSequences),
                                 QV_ACCES_PARAMETRE(TConfiguration, DisciplineProfesseurAffichee),
                                 QV_ACCES_PARAMETRE(TConfiguration, CommentaireBase)};
constexpr std::tuple cOptions{QV_ACCES_PARAMETRE(TConfiguration, NomFichierDOS),
                              QV_ACCES_PARAMETRE(TConfiguration, CompresserFichierDeNotes),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionFilieres)};
constexpr std::tuple cGestion{QV_ACCES_PARAMETRE(TConfiguration, NumeroCourrier),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionEntrepriseActive),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionENTActive),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionAppelsNonFaits)};
constexpr std::tuple cCreneauSuspension{&TypeCreneauSuspensionImport::Active, &TypeCreneauSuspensionImport::HeureDebut,
                                        &TypeCreneauSuspensionImport::HeureFin};
constexpr std::tuple cDeconnexion{&TypeDeconnexionAutomatique::ActivationDeconnexionAutomatique,
                                  &TypeDeconnexionAutomatique::DelaiDeconnexionAutomatique};

// The groups of fields of "PCF" that its older forms read in their own order (the current form
// is declared in NetParametresConfiguration.blocs).
struct TGroupesConfiguration {
  TParametresConfiguration& C;
  IFormatter* F;

  void LireDebut() {
    C.SetGestionParEleves(fil::Lire<Boolean>(F));
    // The kind is stored as a whole Cardinal but only its low byte is kept, then checked as an
    // enumeration value before it reaches the setter.
    C.SetGenreAffichageRessourceEleve(
        EnumerationVerifiee<TypeGenreAffichageRessourceEleve>(fil::OctetBas(fil::Lire<Cardinal>(F))));
    LireChamps(F, C, cAffichages);
  }
  void LireOptions() { LireChamps(F, C, cOptions); }
  // Gathers the end date and the slots in a local record and sets them together once the closing
  // Canary has been passed, so the configuration never receives half a group.
  void LireSuspension() {
    TypeSuspensionImport S;
    TNetParametresBase::VerifierCanari(F);
    S.DateFinSuspensionImport = fil::Lire<Double>(F);
    for (TypeCreneauSuspensionImport& Creneau : S.Creneaux) LireChamps(F, Creneau, cCreneauSuspension);
    TNetParametresBase::VerifierCanari(F);
    C.SetSuspensionImport(S);
  }
  void LireGestion() { LireChamps(F, C, cGestion); }
  void LireRepas() {
    TypeActivationParGenreRepas Repas{};
    TNetParametresBase::VerifierCanari(F);
    for (Boolean& Actif : Repas) Actif = fil::Lire<Boolean>(F);
    TNetParametresBase::VerifierCanari(F);
    C.SetActivationsParGenreRepas(Repas);
  }
  // Calls AFonction on the eleven flags in stored order. LireServices and the raw form in
  // LireOptionsAnciennesConfiguration both go through this list, so they cannot drift apart: the
  // fifth stored value is ProfResponsable in either, whether a Boolean from the stream or byte 4
  // of the raw record.
  template <class TFonction>
  static void ParDrapeauService(TypeParametresServiceParDefaut& S, TFonction AFonction) {
    for (Boolean* D : {&S.AvecSousServices, &S.AvecMoyennesSousServices, &S.AvecMoyenneMatiere,
                       &S.AppreciationParSousService, &S.ProfResponsable, &S.AfficherProfServiceSansSousServices,
                       &S.AfficherProfServiceMonoEnseignant, &S.ToutProfSurLigneResponsable, &S.ProfSousMatiere,
                       &S.MatiereSousService, &S.MatiereProfSurMemeLigne})
      AFonction(*D);
  }
  void LireServices() {
    TypeParametresServiceParDefaut S;
    TNetParametresBase::VerifierCanari(F);
    ParDrapeauService(S, [&](Boolean& D) { D = fil::Lire<Boolean>(F); });
    TNetParametresBase::VerifierCanari(F);
    C.SetParametresServiceParDefaut(S);
  }
  void LireDeconnexion() {
    TypeDeconnexionAutomatique D;
    TNetParametresBase::VerifierCanari(F);
    LireChamps(F, D, cDeconnexion);
    TNetParametresBase::VerifierCanari(F);
    C.SetDeconnexionAutomatique(D);
  }
  // The two reserved dates that older forms put here, for the property block.
  void LireDatesReservees(TNetParametresBaseDorvan& ABloc) {
    // Read in its own statement because C++ leaves the order of evaluation of arguments open: two
    // reads inside one call could exchange the dates.
    const TDateTime Premiere = fil::Lire<Double>(F);
    DonnerDatesReserveesPropriete(ABloc, Premiere, fil::Lire<Double>(F));
  }
};

}  // namespace

// The timetabling product below 20: the first six fields, then two printing settings.
void TNetParametresConfiguration::LireAvantKRT20(IFormatter* AFormatter) {
  TGroupesConfiguration G{Objet<TParametresConfiguration>(), AFormatter};
  G.LireDebut();
  if (auto* Impression = Autre<TParametresImpression>()) {
    Impression->SetImpressionAlarmeSurNombrePages(fil::Lire<Boolean>(AFormatter));
    Impression->SetImpressionSeuilAlarmeSurNombrePages(static_cast<Cardinal>(fil::Lire<Integer>(AFormatter)));
  }
}

// This product below 20: properties 9 to 11 (and 20 from 12), the two reserved dates, the groups
// from the first Canary to the disconnection, property 21 from 12.
void TNetParametresConfiguration::LireAvant20(IFormatter* AFormatter) {
  auto& C = Objet<TParametresConfiguration>();
  TGroupesConfiguration G{C, AFormatter};
  // Version 12 added two fields at different places, hence one test used twice. A base of 11 gives
  // options, dates, groups; a base of 12 gives options, the Integer, dates, groups, then the
  // Boolean.
  const bool Avant12 = VersionAvant({12});
  G.LireOptions();
  if (!Avant12) C.SetTailleMaxDocJointEtablissement(fil::Lire<Integer>(AFormatter));
  // The dates belong to the property parameters but lie in the middle of this block, so they must
  // be consumed here for the suspension's Canary to be found next.
  G.LireDatesReservees(*this);
  G.LireSuspension();
  G.LireGestion();
  G.LireRepas();
  G.LireServices();
  G.LireDeconnexion();
  if (!Avant12) C.SetVerrouillerCDTVises(fil::Lire<Boolean>(AFormatter));
}

// ---------------------------------------------------------------------------------------------
// "MON"

namespace {

// Serves both record kinds, whose layouts differ only in the length of DrapeauxSuite and in the
// repeat. With ADernierDeuxFois an access record comes out as nine Booleans, two Cardinals, two
// Booleans and the second of these again.
template <class TDrapeaux>
void EcrireDrapeauxMonoposte(IFormatter* F, const TDrapeaux& D, bool ADernierDeuxFois) {
  for (Boolean B : D.Drapeaux) Ecrire(F, B);
  Ecrire(F, D.PremierCardinal);
  Ecrire(F, D.SecondCardinal);
  for (Boolean B : D.DrapeauxSuite) Ecrire(F, B);
  if (ADernierDeuxFois) Ecrire(F, D.DrapeauxSuite.back());
}

template <class TDrapeaux>
TDrapeaux LireDrapeauxMonoposte(IFormatter* F, bool ADernierDeuxFois) {
  TDrapeaux D;
  for (Boolean& B : D.Drapeaux) B = fil::Lire<Boolean>(F);
  D.PremierCardinal = fil::Lire<Cardinal>(F);
  D.SecondCardinal = fil::Lire<Cardinal>(F);
  for (Boolean& B : D.DrapeauxSuite) B = fil::Lire<Boolean>(F);
  // The repeated flag overwrites the first copy, so the second one wins if they differ; leaving it
  // unread would shift the next record by one value.
  if (ADernierDeuxFois) D.DrapeauxSuite.back() = fil::Lire<Boolean>(F);
  return D;
}

// The access record of older bases, 24 bytes: nine Booleans at 0, Cardinals at 12 and 16,
// Booleans at 20 and 21.
}  // namespace

// A byte other than zero counts as True. Bytes 9 to 11, 22 and 23 are passed over, since the
// Cardinals start on multiples of four; the indexes are not checked, so the caller must supply the
// full record.
TypeAccesMonoposte AccesMonoposteDepuisOctets(const TBytes& O) {
  TypeAccesMonoposte D;
  for (size_t I = 0; I < 9; ++I) D.Drapeaux[I] = O[I] != 0;
  // Builds the value low byte first whatever the host's byte order: bytes 44, 1, 0, 0 at P give 44
  // + 256 = 300.
  auto CardinalEn = [&](size_t P) {
    return Cardinal(O[P]) | Cardinal(O[P + 1]) << 8 | Cardinal(O[P + 2]) << 16 | Cardinal(O[P + 3]) << 24;
  };
  D.PremierCardinal = CardinalEn(12);
  D.SecondCardinal = CardinalEn(16);
  D.DrapeauxSuite = {O[20] != 0, O[21] != 0};
  return D;
}

namespace {

TypeMotDePasseCrypte LireMotDePasse(IFormatter* F) {
  TypeMotDePasseCrypte M;
  const TBytes O = fil::LireOctets(F, TypeMotDePasseCrypte::TailleOctets);
  std::copy(O.begin(), O.end(), M.FValeurCryptee.begin());
  return M;
}

}  // namespace

// Password modes count from 1, while access and features modes count from 0.
void TNetParametresMonoposte::EcrireMotsDePasse(IFormatter* AFormatter) {
  for (Integer Mode : {1, 2})
    AFormatter->EcrireTampon(Objet<TParametresMonoposte>().GetMotDePasseMode(Mode).FValeurCryptee.data(),
                             TypeMotDePasseCrypte::TailleOctets);
}

void TNetParametresMonoposte::LireMotsDePasse(IFormatter* AFormatter) {
  for (Integer Mode : {1, 2}) Objet<TParametresMonoposte>().SetMotDePasseMode(LireMotDePasse(AFormatter), Mode);
}

// The true argument asks for the repeat of the last flag; LireAcces must pass the same value or
// the two sides disagree on the record's length.
void TNetParametresMonoposte::EcrireAcces(IFormatter* AFormatter) {
  for (Integer Mode : {0, 1}) EcrireDrapeauxMonoposte(AFormatter, Objet<TParametresMonoposte>().GetAccesMode(Mode), true);
}

void TNetParametresMonoposte::LireAcces(IFormatter* AFormatter) {
  for (Integer Mode : {0, 1})
    Objet<TParametresMonoposte>().SetAccesMode(Mode, LireDrapeauxMonoposte<TypeAccesMonoposte>(AFormatter, true));
}

void TNetParametresMonoposte::EcrireFonctionnalites(IFormatter* AFormatter) {
  for (Integer Mode : {0, 1})
    EcrireDrapeauxMonoposte(AFormatter, Objet<TParametresMonoposte>().GetFonctionnalitesMode(Mode), false);
}

void TNetParametresMonoposte::LireFonctionnalites(IFormatter* AFormatter) {
  for (Integer Mode : {0, 1})
    Objet<TParametresMonoposte>().SetFonctionnalitesMode(
        Mode, LireDrapeauxMonoposte<TypeFonctionnalitesMonoposte>(AFormatter, false));
}

// This product below 20: for modes 1 and 2 the password, then the older access record.
void TNetParametresMonoposte::LireAvant20(IFormatter* AFormatter) {
  auto& M = Objet<TParametresMonoposte>();
  for (Integer Mode : {1, 2}) {
    M.SetMotDePasseMode(LireMotDePasse(AFormatter), Mode);
    // The loop follows the password numbering, so the access mode is one less: the first turn sets
    // password 1 and access 0, the second password 2 and access 1.
    M.SetAccesMode(Mode - 1, AccesMonoposteDepuisOctets(fil::LireOctets(AFormatter, cTailleAccesMonoposteAncien)));
  }
}

// ---------------------------------------------------------------------------------------------
// "IMP"

namespace {

// A printing options group between its Canaries, as the older layouts keep it apart too.
template <class TMethodes, class TParam>
TParam LireParamImpService(IFormatter* F) {
  TParam P;
  TNetParametresBase::VerifierCanari(F);
  P.ImprimerAnnotation = fil::Lire<Boolean>(F);
  // Each option set is stored as a Cardinal; TMethodes turns it into the set of its own options,
  // which is why the marks report and the report card each pass their own class.
  P.OptionsService = TMethodes::CardinalEnEnsemble(fil::Lire<Cardinal>(F));
  P.OptionsSousService = TMethodes::CardinalEnEnsemble(fil::Lire<Cardinal>(F));
  TNetParametresBase::VerifierCanari(F);
  return P;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The option groups of the older layouts.

namespace {

// Copies instead of casting the pointer, since the position in the byte block need not be aligned
// for a Double. P + 8 must not exceed the size of O.
Double DoubleA(const TBytes& O, size_t P) {
  Double V = 0;
  std::memcpy(&V, O.data() + P, sizeof(V));
  return V;
}

// Options 0 to ANombre - 1 from byte pairs (2k for the service, 2k + 1 for the sub-service)
// from byte ADebut.
template <class TOption, class TParam>
void OptionsDepuisPaires(const TBytes& O, size_t ADebut, Integer APremiere, Integer ANombre, TParam& AParam) {
  // APremiere numbers the options and ADebut places the bytes, independently. With ADebut 15,
  // APremiere 7 and ANombre 2, option 7 comes from bytes 15 and 16 and option 8 from 17 and 18. A
  // zero byte removes nothing, so successive calls can fill the same parameter.
  for (Integer K = 0; K < ANombre; ++K) {
    const auto Option = static_cast<TOption>(APremiere + K);
    if (O[ADebut + 2 * static_cast<size_t>(K)]) AParam.OptionsService.Inclure(Option);
    if (O[ADebut + 2 * static_cast<size_t>(K) + 1]) AParam.OptionsSousService.Inclure(Option);
  }
}

}  // namespace

void LireOptionsAnciennesConfiguration(IFormatter* AFormatter, TParametresConfiguration& AConfiguration,
                                       TParametresImpression& AImpression, bool ABrut, bool AAvecReleve) {
  TGroupesConfiguration G{AConfiguration, AFormatter};
  // In this form AAvecReleve plays no part: the marks report's group is read every time.
  if (!ABrut) {
    G.LireServices();
    AImpression.SetParamImpServicesReleve(
        LireParamImpService<TMethodesOptionsImpressionServiceReleve, TypeParamImpServicesReleve>(AFormatter));
    AImpression.SetParamImpBulletin(
        LireParamImpService<TMethodesOptionsImpressionServiceBulletin, TypeParamImpBulletin>(AFormatter));
    G.LireSuspension();
    return;
  }
  const TBytes Services = fil::LireOctets(AFormatter, 11);
  TypeParametresServiceParDefaut S;
  size_t Rang = 0;
  TGroupesConfiguration::ParDrapeauService(S, [&](Boolean& D) { D = Services[Rang++] != 0; });
  AConfiguration.SetParametresServiceParDefaut(S);
  // When the marks report is absent no bytes are taken and its options in AImpression stay as they
  // were.
  if (AAvecReleve) {
    const TBytes O = fil::LireOctets(AFormatter, 17);
    TypeParamImpServicesReleve R;
    OptionsDepuisPaires<TypeOptionImpressionServiceReleve>(O, 0, 0, 8, R);
    R.ImprimerAnnotation = O[16] != 0;
    AImpression.SetParamImpServicesReleve(R);
  }
  const TBytes O = fil::LireOctets(AFormatter, 19);
  TypeParamImpBulletin B;
  OptionsDepuisPaires<TypeOptionImpressionServiceBulletin>(O, 0, 0, 7, B);
  B.ImprimerAnnotation = O[14] != 0;
  OptionsDepuisPaires<TypeOptionImpressionServiceBulletin>(O, 15, 7, 2, B);
  AImpression.SetParamImpBulletin(B);
  const TBytes Suspension = fil::LireOctets(AFormatter, 56);
  TypeSuspensionImport Import;
  Import.DateFinSuspensionImport = DoubleA(Suspension, 0);
  // After the 8 bytes of the end date, 24 bytes a slot leave room for two in the 56: they start at
  // 8 and 32, and the last time read ends at byte 55. More slots in the type would run past the
  // record.
  size_t Debut = 8;
  for (TypeCreneauSuspensionImport& Creneau : Import.Creneaux) {
    Creneau.Active = Suspension[Debut] != 0;
    Creneau.HeureDebut = DoubleA(Suspension, Debut + 8);
    Creneau.HeureFin = DoubleA(Suspension, Debut + 16);
    Debut += 24;
  }
  AConfiguration.SetSuspensionImport(Import);
}

// ---------------------------------------------------------------------------------------------
// "RESS": the groups' naming, its pattern a byte an option (read back as a Cardinal), its suffix.

void TNetParametresRessources::EcrireNommageGroupes(IFormatter* AFormatter) {
  const TypeNommageGroupe& G = Objet<TParametresRessources>().GetNommageGroupes();
  // Each option must go out as one byte, so that the four of the pattern fill exactly the Cardinal
  // that LireNommageGroupes takes; otherwise the suffix would be read from the wrong place.
  for (TEnumOptionsNomGroupe Option : G.PatternNom) fil::Ecrire(AFormatter, static_cast<Byte>(Option));
  fil::Ecrire(AFormatter, G.SuffixeNom);
}

void TNetParametresRessources::LireNommageGroupes(IFormatter* AFormatter) {
  TypeNommageGroupe G;
  G.PatternNom = TParametresRessources::CardinalEnPattern(fil::Lire<Cardinal>(AFormatter));
  G.SuffixeNom = fil::Lire<String>(AFormatter);
  Objet<TParametresRessources>().SetNommageGroupes(G);
}

// ---------------------------------------------------------------------------------------------
// "ABS": property 8, the value stored (its getter answers True whatever was stored).

void TNetParametresAbsenceEleve::EcrirePriseEnCompteStage(IFormatter* AFormatter) {
  // Writing through the ordinary getter would turn a stored False into True at the next save.
  fil::Ecrire(AFormatter, Objet<TParametresAbsenceEleve>().GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee());
}

void TNetParametresAbsenceEleve::LirePriseEnCompteStage(IFormatter* AFormatter) {
  Objet<TParametresAbsenceEleve>().SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(fil::Lire<Boolean>(AFormatter));
}

}  // namespace qv
