#include "school/stored/teaching/NetTableDor_Groupe.h"

#include "core/base/Chaines.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

namespace {

const TXiGroupe* TableGroupes(TNetXi& ATable) { return dynamic_cast<const TXiGroupe*>(ATable.GetTable()); }

// This product's older layouts: the one name is NomVELTRAC, made unique as NomKRT.
void NommerGroupeVLT(const TXiGroupe* ATable, const String& ANom, TypeGroupe& AXi) {
  AXi.OrigineCreation = TXiGroupe::EstNomVide(ANom) ? OCGr_Vide : OCGr_Utilisateur;
  AXi.NomVELTRAC = ANom;
  AXi.NomKRT = ATable ? ATable->CalculerNomKRTUnique(ANom, 0) : ANom;
  AXi.CreeDansKRT = false;
  AXi.MAJAutoDepuisKRT = false;
}

}  // namespace

void TNetGroupeKRTAvantDorvan::ConvertirNetEnXi(const TypeNetGroupeKRTAvantDorvan& ANet, TypeGroupe& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  const String Nom = TexteCourtBorne(ANet.Nom);
  AXi.OrigineCreation = TXiGroupe::EstNomVide(Nom) ? OCGr_Vide : OCGr_Utilisateur;
  AXi.NomKRT = Nom;
  String NomVELTRAC = TexteCourtBorne(ANet.NomVELTRAC);
  if (Trim(NomVELTRAC).empty()) NomVELTRAC = Nom;
  const TXiGroupe* Table = TableGroupes(*this);
  AXi.NomVELTRAC = Table ? Table->CalculerNomVELTRACUnique(NomVELTRAC, 0) : NomVELTRAC;
  AXi.CreeDansKRT = true;
  AXi.MAJAutoDepuisKRT = false;
  AXi.Visible = true;
}

void TNetGroupeVLTAvantDorvan::ConvertirNetEnXi(const TypeNetGroupeVLTAvantDorvan& ANet, TypeGroupe& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  NommerGroupeVLT(TableGroupes(*this), TexteCourtBorne(ANet.Nom), AXi);
  AXi.NomGroupeGEP = TexteCourtBorne(ANet.NomSCONET);
  AXi.Visible = true;
}

void TNetGroupeVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetGroupeVLTAvant12_0_0& ANet, TypeGroupe& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  NommerGroupeVLT(TableGroupes(*this), TexteCourtBorne(ANet.Nom), AXi);
  AXi.Visible = true;
}

void TNetGroupeVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetGroupeVLTAvant11_0_0& ANet, TypeGroupe& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  String Nom;
  ChampNetEnXi(ANet.Nom, Nom);
  NommerGroupeVLT(TableGroupes(*this), Nom, AXi);
  AXi.Visible = true;
}

void TNetGroupeDastrelVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetGroupeDastrelVLTAvant11_0_0& ANet, TypeGroupe& AXi,
                                                      TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  String Nom;
  ChampNetEnXi(ANet.Nom, Nom);
  NommerGroupeVLT(TableGroupes(*this), Nom, AXi);
  AXi.EstExtrait = AFlag == 0 || ANet.EstExtrait;
  AXi.Visible = ANet.Visible;
}

// The built-in empty group, in the preparation step: the group of its origin, else one whose
// NomKRT, else whose NomVELTRAC is empty, else (not on a read-only base) a new one created
// through the groups' service; one found by name or created takes the empty group's origin and
// empty names (not on a read-only base). Its number (0 when none) becomes the table's empty
// group. A failure is journalled.
void TGestionnaireArticlesInitiauxGroupe::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiGroupe* Table = BaseXiDor().Table<TXiGroupe>();
  if (!Table) return;
  Cardinal Numero = Table->ChercherParOrigine(OCGr_Vide);
  if (Numero == 0) {
    Numero = Table->ChercherParNomKRT(String());
    if (Numero == 0) Numero = Table->ChercherParNom(String());
    if (Numero == 0 && !ALectureSeule)
      Numero = CreerParServices(u"TGestionnaireArticlesInitiauxGroupe.Creer", [](IServicesConversionNet& S, TBaseXi* B) {
        return S.CreerGroupe(B, String(), false, false);
      });
    if (Numero != 0 && !ALectureSeule) {
      try {
        TypeGroupe Groupe = Table->Lire(Numero);
        Groupe.OrigineCreation = OCGr_Vide;
        Groupe.NomKRT.clear();
        Groupe.NomVELTRAC.clear();
        Table->Modifier(Numero, Groupe);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxGroupe.Modifier");
      }
    }
  }
  Table->SetNumeroGroupeVide(Numero);
}

QV_INSTANCIATEUR_NET_DOR(GROUPE, &TInstanciateurGroupe::Instancier)

}  // namespace qv
