/*
 * Manages exemptions, each tying a student to a subject over a period. Creation checks both
 * references before building the record from an empty one, and deletion first removes the dossier
 * elements that cite the exemption. The array deletion repeats the single deletion number by
 * number.
 */
#include "school/services/life/ServiceDispense.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/DossiersDElement.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceDispense, TServicesBaseTransactionnel)

TServiceDispense::TServiceDispense(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDispense)) {}

void TServiceDispense::Creer(Cardinal ANumeroEleve, Cardinal ANumeroMatiere, TDateTime ADateDebut, TDateTime ADateFin,
                             const String& ACommentaire, Cardinal& ANumeroCree) {
  // The false argument refuses 0 as well as an unknown number, so an exemption is not created
  // without a student or without a subject.
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiere, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeDispense& D) {
    D.NumeroEleve = ANumeroEleve;
    D.NumeroMatiere = ANumeroMatiere;
    D.DateDebut = ADateDebut;
    D.DateFin = ADateFin;
    D.Commentaire = ACommentaire;
  });
}

void TServiceDispense::Modifier(Cardinal ANumeroDispense, const TypeDispense& ADispense) {
  ModifierSurModeleGardantIdent(FTable, ANumeroDispense, ADispense);
}

void TServiceDispense::Supprimer(Cardinal ANumeroDispense) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroDispense, false, [&] {
    // The kind goes with the number because elements cite records of several tables: exemption 7
    // and punishment 7 share a number, and only GE_Dispense tells them apart.
    SupprimerElementsDossierCitant(ListeProxies(), BaseXi(), ANumeroDispense, GE_Dispense);
  });
}

TRef<IResultat> TServiceDispense::SupprimerTableau(const TCardinalDynArray& ATableauDispenses,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauDispenses, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceDispense)

}  // namespace qv
