// The school base the cancellations' and substitutes' tests build on: the year's grid, two
// teachers and a class, and the cancellations, teacher absences and substitute links they make.
#pragma once

#include "AideCalendrier.h"
#include "AideRelationsCours.h"

#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {

class TAideAnnulationsEtSubstituts : public TAideRelationsCours {
 protected:
  TAideAnnulationsEtSubstituts() {
    PreparerAnnee(*FBase);  // 20 places a day, Monday to Friday; week 1 starts on 2026-08-31
    FDupont = UnProfesseur(11, u"DUPONT");
    FMartin = UnProfesseur(12, u"MARTIN");
    F6A = UneClasse(21, u"6A");
  }
  Cardinal Annulation(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause, TypeDomaine ADomaine) {
    TypeAnnulationCours A{};
    A.NumeroCours = ACours;
    A.GenreCauseAnnulation = AGenre;
    A.NumeroCauseAnnulation = ACause;
    A.DomaineAnnulation = ADomaine;
    return FAnnulations.Creer(A);
  }
  // The motive labelled "Motif <n>", made on first use.
  Cardinal MotifEssai(Integer AIndice) {
    TXiMotifAbsenceRessource& Motifs = *FBase->Table<TXiMotifAbsenceRessource>();
    const String Libelle = u"Motif " + IntToStr(AIndice);
    if (const Cardinal N = Motifs.NumeroDeLibelle(Libelle)) return N;
    TypeMotifAbsenceRessource M{};
    M.Libelle = Libelle;
    return Motifs.Creer(M);
  }
  // An absence of a resource over annual places (140 a week), under the first test motive when
  // none is given.
  Cardinal AbsenceDe(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlaceDebut, Cardinal APlaceFin,
                     Cardinal AMotif = 0) {
    if (AMotif == 0) AMotif = MotifEssai(1);
    TypeAbsenceRessource A{};
    A.GenreRessource = AGenre;
    A.NumeroRessource = ARessource;
    A.PlaceDebut = APlaceDebut;
    A.PlaceFin = APlaceFin;
    A.NumeroMotif = AMotif;
    return FAbsences.Creer(A);
  }
  Cardinal Absence(Cardinal AProfesseur, Cardinal APlaceDebut, Cardinal APlaceFin, Cardinal AMotif = 0) {
    return AbsenceDe(Professeur, AProfesseur, APlaceDebut, APlaceFin, AMotif);
  }
  Cardinal Substitut(Cardinal ANormal, Cardinal ASubstitut, TypeDomaine ADomaine) {
    TypeRelationCoursSubstitut L{};
    L.NumeroCoursNormal = ANormal;
    L.NumeroCoursSubstitut = ASubstitut;
    L.Domaine = ADomaine;
    return FSubstituts.Creer(L);
  }
  // A course of the class with a teacher.
  Cardinal CoursDe(Cardinal APlace, Cardinal ADuree, Cardinal AProfesseur,
                   TypeStatutCours AStatut = EnseignementNormal) {
    const Cardinal C = Cours(APlace, ADuree, DomaineAnneeComplete, AStatut);
    Relier(C, TypeGenreRessource::Classe, F6A);
    Relier(C, Professeur, AProfesseur);
    return C;
  }

  TXiAnnulationCours& FAnnulations = *FBase->Table<TXiAnnulationCours>();
  TXiAbsenceRessource& FAbsences = *FBase->Table<TXiAbsenceRessource>();
  TXiRelationCoursSubstitut& FSubstituts = *FBase->Table<TXiRelationCoursSubstitut>();
  TRequetesSubstituts& FRequetes = *FBase->Requetes<TRequetesSubstituts>();
  Cardinal FDupont = 0, FMartin = 0, F6A = 0;
};

}  // namespace qv
