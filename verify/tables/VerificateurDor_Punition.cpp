/*
 * Makes sure a punishment has at least one programming, creating a default one where the list is
 * empty. Tester looks the list up by punishment number; Corriger fills a model record, ties it to
 * the punishment and has it created, leaving an error only when that fails. Of the reference
 * correctors, those on NumeroEleve and NumeroNaturePunition delete and the others clear.
 */
#include "verify/tables/VerificateurDor_Punition.h"

#include "core/base/Chaines.h"
#include "school/services/life/VltPunition.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPunition_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroNaturePunition"),
      Efface(u"NumeroPersonnelDemandeur"),
      Efface(u"NumeroProfesseurDemandeur"),
      Efface(u"NumeroObjetDossier"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
      Efface(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

void TVerificateurPunition::AjouterVerificateurs() {
  TVerificateurPunition_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurProgrammationPunitionDePunition>());
}

void TVerificateurProgrammationPunitionDePunition::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiProgrammationPunition* P = Base ? Base->Table<TXiProgrammationPunition>() : nullptr;
  // A null base or table is reported like an empty list; Corriger then creates nothing and ends in
  // its failure message.
  if (!P || P->GetListeProgrammationsDePunition(ANumero).empty())
    AErreur = NouvelleErreur(u"Vérification Punition : programmationPunition manquante numéro " + IntToStr(ANumero));
}

void TVerificateurProgrammationPunitionDePunition::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Set before the attempt, so it holds whether the creation succeeds or fails.
  AOptions.SetArret(true);
  TBaseXiDor* Base = GetBaseXiDor();
  TXiProgrammationPunition* P = Base ? Base->Table<TXiProgrammationPunition>() : nullptr;
  bool Cree = false;
  if (P) {
    TypeProgrammationPunition Programmation;
    P->InitialiserContenu(Programmation);
    // Assigned after InitialiserContenu, which fills the record and could otherwise overwrite the
    // number.
    Programmation.NumeroPunition = ANumero;
    Cree = CreerProgrammationPunitionSurModele(Programmation);
  }
  if (!Cree)
    GenerationErreurStandard(u"Vérification Punition : création de la programmationPunition impossible", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurPunition, TXiPunition)

}  // namespace qv
