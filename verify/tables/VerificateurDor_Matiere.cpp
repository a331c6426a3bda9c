/*
 * Verifies subjects in two stages: the inherited reference correctors, then two checks of the
 * subject itself. Each check reads the record afresh, and its repair goes through the subjects'
 * service under AppelGarde, not by writing the table directly. The meta-subject is declared as a
 * reference without corrector because the second check handles it.
 */
#include "verify/tables/VerificateurDor_Matiere.h"

#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "verify/tables/CorrecteursServices.h"
#include "verify/tables/VerificateurDor_Eleve.h"

namespace qv {

namespace {

// The colour a subject given the default meta-subject takes.
constexpr Integer cCouleurMetaMatiereParDefaut = 65535;

TypeMatiere LireMatiereVerifiee(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeMatiere M{};
  AXi->LireArticle(ANumero, &M);
  return M;
}

}  // namespace

// The array is static because the returned span only points to it; a local array would be gone on
// return.
std::span<const TCorrecteurReferenceDeclare> TVerificateurMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Efface(u"NumeroDiscipline")};
  return cCorrecteurs;
}

std::span<const char16_t* const> TVerificateurMatiere_Base::ReferencesSansCorrecteur() const {
  static constexpr const char16_t* cSans[] = {u"NumeroMetaMatiere"};
  return cSans;
}

void TVerificateurMatiere::AjouterVerificateurs() {
  TVerificateurMatiere_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCodeEtLibelleMatiereSansTrim>());
  AjouterVerificationArticle(std::make_unique<TVerificateurMetaMatiereDeMatiere>());
}

// Reports a subject when either text has outer blanks. The search with both trimmed texts only
// chooses the message: whether the clean pair is already in use or not.
void TVerificateurCodeEtLibelleMatiereSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeMatiere M = LireMatiereVerifiee(XiObj(), ANumero);
  if (!ContientEspacesVerification(M.Libelle) && !ContientEspacesVerification(M.Code)) return;
  const auto* Matieres = static_cast<const TXiMatiere*>(XiObj());
  const bool Existe =
      Matieres->ChercherParLibelleCode(SupprimerEspacesVerification(M.Libelle), SupprimerEspacesVerification(M.Code)) != 0;
  AErreur = NouvelleErreur(Existe ? u"La matiere numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                                  : u"Le code ou libellé de la matière " + IntToStr(ANumero) + u" contient des espaces");
}

// One suffix serves both texts, since uniqueness is judged on the label and code together. With
// code " MA" and label "Maths ", the pair tried is "MA" and "Maths"; if it is taken, "MA_1" and
// "Maths_1" come next. ChercherParLibelleCode takes the label first, ModifierCodeEtLibelle the
// code first.
String TVerificateurCodeEtLibelleMatiereSansTrim::Reparer(Cardinal ANumero) {
  const TypeMatiere M = LireMatiereVerifiee(XiObj(), ANumero);
  const String Code = SupprimerEspacesVerification(M.Code), Libelle = SupprimerEspacesVerification(M.Libelle);
  const auto* Matieres = static_cast<const TXiMatiere*>(XiObj());
  const String Suffixe = SuffixeLibreVerification(
      [&](const String& S) { return Matieres->ChercherParLibelleCode(Libelle + S, Code + S) != 0; });
  AppelGarde(&GetServiceMatiere,
             [&](IServiceMatiere& S) { S.ModifierCodeEtLibelle(ANumero, Code + Suffixe, Libelle + Suffixe); });
  return u"Correction Code ou/et Libelle pour la matière numéro " + IntToStr(ANumero);
}

// The default subject is exempt, and nothing is tested when the base has no meta-subject table, as
// no number could then be checked.
void TVerificateurMetaMatiereDeMatiere::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Matieres = static_cast<const TXiMatiere*>(XiObj());
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiMetaMatiere* Metas = Base ? Base->ChercherTable<TXiMetaMatiere>() : nullptr;
  if (!Metas || ANumero == Matieres->NumeroMatiereVide()) return;
  if (!Metas->ArticleExiste(LireMatiereVerifiee(XiObj(), ANumero).NumeroMetaMatiere))
    GenerationErreurStandard(u"NumeroMetaMatiere incorrect", ANumero, AErreur);
}

// Leaves AErreur null and sets the stop flag whatever the guarded call returned.
void TVerificateurMetaMatiereDeMatiere::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AppelGarde(&GetServiceMatiere,
             [&](IServiceMatiere& S) { S.AffecterMetaMatiereParDefaut(ANumero, cCouleurMetaMatiereParDefaut); });
  AOptions.SetArret(true);
}

QV_VERIFICATEUR_TABLE(TVerificateurMatiere, TXiMatiere)

}  // namespace qv
