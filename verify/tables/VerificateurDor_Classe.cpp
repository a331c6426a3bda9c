/*
 * Verifies the classes in two layers: declared correctors for the references, then three checks
 * for a name shared with an earlier year, the calendar and the blanks around the name. The
 * calendar is left out of the correctors because its own check also handles a class that has none.
 * Corrections take different routes: the calendar is written into the record handed over, while
 * constraints and names go through the classes' service, which the name repair calls unguarded.
 */
#include "verify/tables/VerificateurDor_Classe.h"

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "verify/tables/CorrecteursServices.h"
#include "verify/tables/VerificateurDor_Eleve.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

// Evaluated against the base being verified; 0 when it has no establishment table, which leaves
// the reference empty.
Cardinal EtablissementPrincipalDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiEtablissementBase>();
  return T ? T->GetNumeroEtablissementPrincipal() : 0;
}
Cardinal MaquetteStandardDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiMaquetteReleve>();
  return T ? T->GetNumeroMaquetteStandard() : 0;
}

using TCorrecteurContraintesDeClasse = TCorrecteurContraintesInitiales<IServiceClasse, &GetServiceClasse>;

// Reads a fresh copy at each call, so the checks see what earlier corrections have written.
TypeClasse LireClasseVerifiee(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeClasse C{};
  AXi->LireArticle(ANumero, &C);
  return C;
}

// Gives 0 when the base or its calendar table is absent.
Cardinal PremierCalendrierDeBase(TBaseXiDor* ABase) {
  const TXiCalendrier* T = ABase ? ABase->ChercherTable<TXiCalendrier>() : nullptr;
  return T ? T->PremierCalendrier() : 0;
}

}  // namespace

// Three treatments: a class can do without the cleared references, the establishment and report
// layout fall back on a number looked up in the base, and the constraints need a new record, hence
// a corrector of their own.
std::span<const TCorrecteurReferenceDeclare> TVerificateurClasse_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroNiveau"),
      Efface(u"NumeroProfPrincipal"),
      Efface(u"NumeroProfPrincipal2"),
      Efface(u"NumeroExamenScolaire"),
      Efface(u"NumeroFiliere"),
      Efface(u"NumeroDivisionGEP"),
      ParDefaut(u"NumeroEtablissementBase", &EtablissementPrincipalDeBase),
      Propre(u"NumeroContraintes", &CreerCorrecteur<TCorrecteurContraintesDeClasse>),
      ParDefaut(u"NumeroMaquetteReleve", &MaquetteStandardDeBase),
  };
  return cCorrecteurs;
}

std::span<const char16_t* const> TVerificateurClasse_Base::ReferencesSansCorrecteur() const {
  static constexpr const char16_t* cSans[] = {u"NumeroCalendrier"};
  return cSans;
}

void TVerificateurClasse::AjouterVerificateurs() {
  TVerificateurClasse_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUniciteFonctionnelleDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCalendrierDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNomClasseSansTrim>());
}

void TVerificateurUniciteFonctionnelleDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiClasseHistorique* Anciennes = Base ? Base->ChercherTable<TXiClasseHistorique>() : nullptr;
  // A base without a table of earlier classes has nothing to compare with, and the class passes.
  if (Anciennes && Anciennes->GetNumeroDeNom(LireClasseVerifiee(XiObj(), ANumero).Nom, true) != 0)
    GenerationErreurStandard(u"Erreur doublon sur le nom classe historique/classe", ANumero, AErreur);
}

void TVerificateurCalendrierDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Classes = static_cast<const TXiClasse*>(XiObj());
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiCalendrier* Calendriers = Base ? Base->ChercherTable<TXiCalendrier>() : nullptr;
  // The default class may be without a calendar, and without a calendar table no number can be
  // checked.
  if (ANumero == Classes->NumeroClasseVide() || !Calendriers) return;
  const Cardinal Calendrier = LireClasseVerifiee(XiObj(), ANumero).NumeroCalendrier;
  // A number that is set must exist; 0 is wrong only if there is a calendar to give. Calendar 5
  // missing from the table is reported, 0 with two calendars too, but 0 with no calendar passes.
  if (Calendrier != 0 ? !Calendriers->ArticleExiste(Calendrier) : Calendriers->NombreArticles() > 0)
    AErreur = NouvelleErreur(Format(u"NumeroCalendrier incorrect pour la classe %d (calendrier %d)", {ANumero, Calendrier}));
}

// The same replacement serves a calendar gone and a calendar not set; the previous number is not
// kept.
void TVerificateurCalendrierDeClasse::CorrigerArticle(void* AArticle) {
  static_cast<TypeClasse*>(AArticle)->NumeroCalendrier = PremierCalendrierDeBase(GetBaseXiDor());
}

void TVerificateurNomClasseSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const String Nom = LireClasseVerifiee(XiObj(), ANumero).Nom;
  if (!ContientEspacesVerification(Nom)) return;
  const auto* Classes = static_cast<const TXiClasse*>(XiObj());
  // The lookup only chooses the message: whether or not the trimmed name is taken, the repair is
  // the same.
  AErreur = NouvelleErreur(Classes->ChercherParNomExact(SupprimerEspacesVerification(Nom)) != 0
                               ? u"La classe numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                               : u"Le nom de la classe numéro " + IntToStr(ANumero) + u" contient des espaces");
}

// The class being repaired still has its blanks, so the exact lookup of the trimmed name finds
// other classes only. For "6A " with "6A" and "6A_1" taken, the new name is "6A_2".
String TVerificateurNomClasseSansTrim::Reparer(Cardinal ANumero) {
  const auto* Classes = static_cast<const TXiClasse*>(XiObj());
  const String Nom = NomLibreVerification(SupprimerEspacesVerification(LireClasseVerifiee(XiObj(), ANumero).Nom), 98,
                                          [&](const String& N) { return Classes->ChercherParNomExact(N) != 0; });
  // Not guarded: a refusal ends the run.
  TBaseXiDor* Base = GetBaseXiDor();
  // Without a base the reference stays null, and the exception below is thrown instead of
  // reporting a repair that was not made.
  const TRef<IServiceClasse> S = Base ? GetServiceClasse(Base->Services()) : TRef<IServiceClasse>();
  if (!S) throw Exception(u"Service des classes absent");
  S->ModifierNom(ANumero, Nom);
  return u"Correction Nom pour la classe numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurClasse, TXiClasse)

}  // namespace qv
