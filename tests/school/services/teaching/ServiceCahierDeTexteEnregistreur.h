// A recording double of the homework book's entries service, registered over the real one in a
// test's list: the wrappers' calls are checked by what it records. Creations and copies check
// that the entries and courses they name exist and give no number; the deletion array checks
// each entry and answers the deletion's partial result; nothing else changes the base.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {
namespace test {

// Stands in for the homework book service in a test's list, so that code calling
// IServiceCahierDeTexte leaves a trace instead of altering entries. Each method written out here
// first hands its name and its arguments, flattened to doubles, to Enregistrer, then checks the
// numbers it was given against the base's tables. Since the record comes first, a call refused for
// a missing entry or course is still recorded. The remaining operations are declared through
// QV_OPERATION_ENREGISTREE_, their parameters given as mode, type and name.
class TServiceCahierDeTexteEnregistreur : public TServiceEnregistreur, public virtual IServiceCahierDeTexte {
  QV_INTERFACES(TServiceEnregistreur, IServiceCahierDeTexte)
 public:
  TServiceCahierDeTexteEnregistreur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServiceEnregistreur(AListeProxies, ABase) {
    // Registration happens during construction, so creating the object on a list is enough for it
    // to be found there under the interface.
    Recenser<IServiceCahierDeTexte>(cMasqueServiceServeurSeul);
  }
  QV_OPERATION_ENREGISTREE_(void, CreerSurModele, (Const, TypeCahierDeTexte, ACahierDeTexte), (Out, Cardinal, ANumeroCree))
  void Creer(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) override {
    Enregistrer(u"Creer", {double(ANumeroCours), double(ADomaine.ValeurMasquee())});
    // Set before the check, so the caller's variable holds 0 whether or not the course is
    // accepted.
    ANumeroCree = 0;
    VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  }
  QV_OPERATION_ENREGISTREE_(void, CreerAvecContenu, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine),
                            (Valeur, Cardinal, ANumeroCategorie), (Const, String, ATitre), (Const, String, ALibelle),
                            (Out, Cardinal, ANumeroContenuCree), (Out, Cardinal, ANumeroCree))
  QV_OPERATION_ENREGISTREE_(void, CreerAvecTravailAFaire, (Valeur, Cardinal, ANumeroCours),
                            (Const, TypeDomaine, ADomaine), (Valeur, TDateTime, ADate), (Const, String, ALibelle),
                            (Valeur, TypeGenreTravailAFaire, AGenreTAF), (Out, Cardinal, ANumeroTAFCree),
                            (Out, Cardinal, ANumeroCree))
  void CopierSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                               Boolean AAvecVisa, Boolean AActualiserDateTAF, Boolean ACopierRelationTAFEleve,
                               Cardinal& ANumeroCree) override {
    // The order of the values is what a test compares: entry 12 copied to course 34 with only the
    // visa flag set gives 12, 34, the domain's masked value, 1, 0, 0.
    Enregistrer(u"CopierSurCoursEtDomaine",
                {double(ANumeroCahier), double(ANumeroCours), double(ADomaine.ValeurMasquee()), double(AAvecVisa),
                 double(AActualiserDateTAF), double(ACopierRelationTAFEleve)});
    ANumeroCree = 0;
    // The source entry is checked before the target course, so when both are missing the entry is
    // the one reported. The domain is recorded but not checked.
    VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahier, false);
    VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  }
  QV_OPERATION_ENREGISTREE_(void, Modifier, (Valeur, Cardinal, ANumeroCahierDeTexte),
                            (Const, TypeCahierDeTexte, ACahierDeTexte))
  void ModifierCours(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours) override {
    Enregistrer(u"ModifierCours", {double(ANumeroCahierDeTexte), double(ANumeroCours)});
    VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
    VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  }
  void ModifierPublication(Cardinal ANumeroCahierDeTexte, Boolean APublie) override {
    Enregistrer(u"ModifierPublication", {double(ANumeroCahierDeTexte), double(APublie)});
    // The published flag is not written to the entry: a test has to look for it in the record, not
    // in the table.
    VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  }
  QV_OPERATION_ENREGISTREE_(void, ModifierCommentairePrive, (Valeur, Cardinal, ANumeroCahierDeTexte),
                            (Const, String, ACommentairePrive))
  QV_OPERATION_ENREGISTREE_(void, ModifierDomaineSurModificationPremierLundi, (Valeur, Cardinal, ANumeroCahierDeTexte),
                            (Valeur, Integer, ADecalageDomaine), (Const, TypeDomaine, ADomaineAnnee))
  QV_OPERATION_ENREGISTREE_(TRef<IResultat>, VerifierTableauSurModificationDerniereDate,
                            (Const, TCardinalDynArray, ATableauCahierDeTexte), (Const, TypeDomaine, ADomaineAnnee),
                            (Valeur, TypeOptionOperationTableau, AOption))
  void Supprimer(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne) override {
    Enregistrer(u"Supprimer", {double(ANumeroCahierDeTexte), double(ASuppressionFichierExterne)});
    // The entry stays in its table, so a second deletion of the same number passes this check
    // again and is recorded again.
    VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCahierDeTexte, Boolean ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override {
    // One flat list without a count: entries 5 and 7 with external files deleted give 5, 7, 1,
    // then the option's value. The last two values are thus always the flag and the option, and an
    // empty array leaves just those two.
    std::vector<double> Arguments(ATableauCahierDeTexte.begin(), ATableauCahierDeTexte.end());
    Arguments.push_back(double(ASuppressionFichierExterne));
    Arguments.push_back(double(AOption));
    Enregistrer(u"SupprimerTableau", std::move(Arguments));
    // The function given for each number only checks that the entry exists. It does not go through
    // Supprimer, so it adds no Supprimer record beside the array's own.
    return SupprimerTableauArticles(this, TableDeBase<TXiCahierDeTexte>(BaseXi()), ATableauCahierDeTexte, AOption,
                                    [this](Cardinal N) { VerifierReference<TXiCahierDeTexte>(BaseXi(), N, false); });
  }
};

}  // namespace test
}  // namespace qv
