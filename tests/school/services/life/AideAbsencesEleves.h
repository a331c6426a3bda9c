// What the tests of the students' absences' and lateness' services share: the services of a
// school base in one list, a grid of 20 places a day (the afternoon from place 10), Monday to
// Friday open, hours from 8:00, a year from 1 September 2026 to 30 June 2027, a student, letter and text-message
// templates, a guardian who can be sent text messages, and a fixed clock.
#pragma once

#include "core/base/DateHeure.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {

class AbsencesEleves : public ServicesEleves {
 protected:
  AbsencesEleves() {
    PreparerAnnee(*FBase);
    FBase->Parametres<TParametresGrille>()->SetPlaceDemiJourneeAbsence(10);
    FBase->Parametres<TParametresLibelle>()->InitialiserValeurs();  // the places' hours, from 8:00
    FEleve = Eleve(u"Absent");
    FHorloge = DefinirHorloge([] { return Date(2026, 10, 8) + 15.0 / 24; });  // Thursday 15:00
  }
  ~AbsencesEleves() override { DefinirHorloge(FHorloge); }

  const TRequetesPlaces& Places() { return *FBase->Requetes<TRequetesPlaces>(); }
  // The first place of a date.
  Cardinal Place(TDateTime ADate) { return Cardinal(Places().PremierePlaceDeDate(ADate)); }
  TCardinalDynArray Suivis(Cardinal AElement, TypeGenreAbsenceRetard AGenre) {
    return Table<TXiSuiviAbsenceRetard>().GetListeSuivisDElement(AElement, AGenre);
  }
  Cardinal LettreType() {
    TypeLettreTypeCP L{};
    Table<TXiLettreType>().InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.Libelle = u"L" + IntToStr(Integer(FIdent));
    return Table<TXiLettreType>().CreerArticleSansControle(L);
  }
  Cardinal SMSType() {
    TypeSMSTypeCP S{};
    Table<TXiSMSType>().InitialiserContenu(S);
    S.Ident = ++FIdent;
    S.Libelle = u"S" + IntToStr(Integer(FIdent));
    return Table<TXiSMSType>().CreerArticleSansControle(S);
  }
  Cardinal Ident(TXiClientServeur_& ATable, Cardinal ANumero) { return ANumero ? ATable.IdentDeNumero(ANumero) : 0; }
  // The unknown reason's templates of the absence settings (by their idents).
  void ModelesInconnus(Cardinal ALettreAbsence, Cardinal ASMSAbsence, Cardinal ALettreRetard, Cardinal ASMSRetard) {
    FBase->Parametres<TParametresAbsenceEleve>()->SetModelesDeMotifInconnu(
        {Ident(Table<TXiLettreType>(), ALettreAbsence), Ident(Table<TXiLettreType>(), ALettreRetard),
         Ident(Table<TXiSMSType>(), ASMSAbsence), Ident(Table<TXiSMSType>(), ASMSRetard)});
  }
  // A guardian of the student who receives his information, with a mobile number (AMobile) and
  // text messages allowed.
  void Responsable(Cardinal AEleve, bool AMobile) {
    TypeCoordonnees C;
    Table<TXiCoordonnees>().InitialiserContenu(C);
    C.SMSAutorise = true;
    if (AMobile) C.TelephonePortable.Numero = u"0600000000";
    TypeResponsable R{};
    Table<TXiResponsable>().InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.Nom = u"Parent";
    R.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(C);
    const Cardinal N = Table<TXiResponsable>().CreerArticleSansControle(R);
    TypeRelationEleveResponsable L{};
    Table<TXiRelationEleveResponsable>().InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.NumeroEleve = AEleve;
    L.NumeroResponsable = N;
    L.DestinataireInfosEleve = true;
    Table<TXiRelationEleveResponsable>().CreerArticleSansControle(L);
  }
  void Ferie(TDateTime ADate) {
    TypeJourFerie F{};
    F.DateDebut = F.DateFin = ADate;
    F.Libelle = u"Férié";
    Table<TXiJourFerie>().Creer(F);
  }

  Cardinal FEleve = 0, FIdent = 7000;
  THorloge FHorloge;
};

}  // namespace test
}  // namespace qv
