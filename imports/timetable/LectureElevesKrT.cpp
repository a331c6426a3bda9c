#include "imports/timetable/LectureElevesKrT.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

namespace {

// The current base's school year; 0 and 0 without one.
void DatesAnnee(TDateTime& APremiere, TDateTime& ADerniere) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* Annee = B ? B->Parametres<TParametresAnnee>() : nullptr;
  APremiere = Annee ? Annee->GetPremiereDate() : 0;
  ADerniere = Annee ? Annee->GetDerniereDate() : 0;
}

// The relations of that student ident.
TCardinalDynArray RelationsDeEleveKrT(const TXiRelationGroupeEleveKrT& ARelations, Cardinal AIdentKrT) {
  return ARelations.ListeNumerosDeChamp(ARelations.FIndexIdentEleveKRT, &TypeRelationGroupeEleveKrT::IdentEleveKRT,
                                        AIdentKrT);
}

}  // namespace

Integer LireRelationsGroupeEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesKrTEnCours();
  if (!T || !T->XiGroupeKrT || !T->XiRelationGroupeEleveKrT) return 0;
  TypeRelationGroupeEleveKrT R{};
  R.IdentEleveKRT = EntierKrT(AFichier, u"IELEVE");
  R.IdGroupeKrT = EntierKrT(AFichier, u"IGROUPE");
  const Cardinal NGroupe = T->XiGroupeKrT->NumeroDeIdent(R.IdGroupeKrT);
  if (NGroupe == 0) return 0;
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  if (T->XiGroupeKrT->Lire(NGroupe).GAEV) {
    const TDateTime Debut = AFichier.ChampExiste(u"DATEDEB") ? AFichier.LireDate(u"DATEDEB") : 0;
    const TDateTime Fin = AFichier.ChampExiste(u"DATEFIN") ? AFichier.LireDate(u"DATEFIN") : 0;
    if (Debut > Derniere || Fin < Premiere) return 0;
    R.Debut = std::max(Debut, Premiere);
    R.Fin = std::min(Fin, Derniere);
  } else {
    R.Debut = Premiere;
    R.Fin = Derniere;
  }
  T->XiRelationGroupeEleveKrT->Creer(R);
  return 0;
}

Integer LireRelationsMatiereEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesKrTEnCours();
  if (!T || !T->XiRelationMatiereEleveKrT) return 0;
  TypeRelationMatiereEleveKrT R{};
  R.Annee = AFichier.ChampExiste(u"ANNEE") && AFichier.LireNombre(u"ANNEE") != 0 ? IA_Precedente : IA_EnCours;
  R.IdentMatiereKrT = EntierKrT(AFichier, u"IMAT");
  R.IdentEleveKrT = EntierKrT(AFichier, u"IELE");
  R.Ordre = EntierKrT(AFichier, u"ORDRE");
  // A second choice of the same year, subject and student is refused by the table's key.
  T->XiRelationMatiereEleveKrT->Creer(R);
  return 0;
}

Integer MettreAJourGroupesElevesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesKrTEnCours();
  if (!T || !T->XiRelationGroupeEleveKrT) return 0;
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  const String Nom = AFichier.LireChaine(u"NOM");
  const String Prenom = AFichier.LireChaine(u"PRENOM");
  const TDateTime Naissance = AFichier.LireDate(u"DATEN");
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  const Cardinal Eleve = Eleves ? Eleves->ChercherParNomPrenomNaissance(Nom, Prenom, Naissance) : 0;
  for (const Cardinal N : RelationsDeEleveKrT(*T->XiRelationGroupeEleveKrT, Ident)) {
    TypeRelationGroupeEleveKrT R = T->XiRelationGroupeEleveKrT->Lire(N);
    R.NumEleveVLT = Eleve;
    T->XiRelationGroupeEleveKrT->Modifier(N, R);
  }
  return 0;
}

void AffecterGroupesEleveKrT(TFichierDBase& AFichier, Cardinal AIdentKrT, Cardinal ANumeroEleve, bool AStage,
                             bool ARelationsDepuis2011) {
  TTablesKrT* T = TablesKrTEnCours();
  if (!T || !T->XiRelationGroupeEleveKrT) return;
  TXiRelationGroupeEleveKrT& Relations = *T->XiRelationGroupeEleveKrT;
  if (ARelationsDepuis2011) {
    for (const Cardinal N : RelationsDeEleveKrT(Relations, AIdentKrT)) {
      TypeRelationGroupeEleveKrT R = Relations.Lire(N);
      (AStage ? R.NumEleveCorrespondance : R.NumEleveVLT) = ANumeroEleve;
      R.ATraiter = true;
      Relations.Modifier(N, R);
    }
    return;
  }
  if (!T->XiGroupeKrT) return;
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  // A dBASE table has at most 255 fields: the walk ends with them.
  for (Integer I = 1; I <= 255 && AFichier.ChampExiste(u"IG" + IntToStr(I)); ++I) {
    const Cardinal Groupe = EntierKrT(AFichier, u"IG" + IntToStr(I));
    if (T->XiGroupeKrT->NumeroDeIdent(Groupe) == 0) continue;
    TypeRelationGroupeEleveKrT R{};
    R.IdGroupeKrT = Groupe;
    R.IdentEleveKRT = AIdentKrT;
    (AStage ? R.NumEleveCorrespondance : R.NumEleveVLT) = ANumeroEleve;
    R.Debut = Premiere;
    R.Fin = Derniere;
    R.ATraiter = true;
    Relations.Creer(R);
  }
}

}  // namespace qv
