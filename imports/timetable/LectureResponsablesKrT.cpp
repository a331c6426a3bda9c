#include "imports/timetable/LectureResponsablesKrT.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

namespace {

Cardinal EntierFacultatif(TFichierDBase& AFichier, const String& AChamp) {
  return AFichier.ChampExiste(AChamp) ? EntierKrT(AFichier, AChamp) : 0;
}
String ChaineFacultative(TFichierDBase& AFichier, const String& AChamp) {
  return AFichier.ChampExiste(AChamp) ? AFichier.LireChaine(AChamp) : String();
}
// A consent: the field's value non-zero, or ASansChamp when the table does not have it.
bool Accord(TFichierDBase& AFichier, const String& AChamp, bool ASansChamp) {
  return AFichier.ChampExiste(AChamp) ? AFichier.LireNombre(AChamp) != 0 : ASansChamp;
}

// The base civility of the product's civility of that ident; 0 when none.
Cardinal CiviliteBase(const TTablesKrT& ATables, Cardinal AIdentCiviliteKrT) {
  if (AIdentCiviliteKrT == 0 || !ATables.XiCiviliteKrT) return 0;
  const Cardinal N = ATables.XiCiviliteKrT->NumeroDeIdent(AIdentCiviliteKrT);
  if (N == 0) return 0;
  const TXiCivilite* Civilites = TableCourante<TXiCivilite>();
  return Civilites ? Civilites->NumeroDeIdent(ATables.XiCiviliteKrT->Lire(N).IdentCiviliteVLT) : 0;
}

// The base guardian of those names and address line, of that civility first; its ident, 0 when
// none.
Cardinal ResponsableBase(const TypeResponsableKrT& AResponsable, Cardinal ACivilite) {
  const TXiResponsable* Responsables = TableCourante<TXiResponsable>();
  if (!Responsables) return 0;
  Cardinal N = Responsables->GetNumeroParNomPrenomsCiviliteAdresse(AResponsable.Nom, AResponsable.Prenoms,
                                                                   AResponsable.Adresse1, ACivilite, false);
  if (N == 0)
    for (const Cardinal C : Responsables->GetListeNumerosParNomPrenoms(AResponsable.Nom, AResponsable.Prenoms, false))
      if (Responsables->GetAdresse1(C) == AResponsable.Adresse1) {
        N = C;
        break;
      }
  return N != 0 ? Responsables->IdentDeNumero(N) : 0;
}

}  // namespace

Integer LireResponsablesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesKrTEnCours();
  if (!T || !T->XiResponsableKrT) return 0;
  TypeResponsableKrT R{};
  R.IdentKrT = EntierKrT(AFichier, u"IDENT");
  R.IdentCiviliteKrT = EntierKrT(AFichier, u"ICIVILIT");
  R.Nom = AFichier.LireChaine(u"NOM");
  R.Prenoms = AFichier.LireChaine(u"PRENOMS");
  R.Adresse1 = AFichier.LireChaine(u"ADRESSE1");
  R.Adresse2 = AFichier.LireChaine(u"ADRESSE2");
  R.Adresse3 = ChaineFacultative(AFichier, u"ADRESSE3");
  R.Adresse4 = ChaineFacultative(AFichier, u"ADRESSE4");
  R.CodePostal = AFichier.LireChaine(u"CODEPOST");
  R.IdentVilleKrT = EntierKrT(AFichier, u"IVILLE");
  R.IdentPaysKrt = EntierFacultatif(AFichier, u"IPAYS");
  R.IdentDepartementKrT = EntierFacultatif(AFichier, u"IDEPT");
  R.IdentSituationKrT = EntierFacultatif(AFichier, u"SITUATION");
  R.IdentProfessionKrT = EntierFacultatif(AFichier, u"PROFESSION");
  R.EMail = AFichier.LireChaine(u"EMAIL");
  R.EMailAutorise = !R.EMail.empty() && Accord(AFichier, u"EMAILAUT", true);
  R.CourrierAutorise = Accord(AFichier, u"COURRIEAUT", true);
  R.DestinataireInfosGenerales = Accord(AFichier, u"INFOGENE", true);
  R.SiteInternet = String(Trim(ChaineFacultative(AFichier, u"SITEINTER")));
  R.Telephone = AFichier.LireChaine(u"TELEPHON");
  R.TelephonePortable.Indicatif = ChaineFacultative(AFichier, u"INDPORT");
  R.TelephonePortable.Numero = AFichier.LireChaine(u"PORTABLE");
  if (!R.TelephonePortable.Numero.empty()) R.SMSAutorise = EntierFacultatif(AFichier, u"SMSEnvoye");
  R.TelephoneBureau = ChaineFacultative(AFichier, u"TELBUR");
  R.NbEnfantsACharge = EntierFacultatif(AFichier, u"NBENFCH");
  R.NbEnfants2ndDeg = EntierFacultatif(AFichier, u"NBENF2D");
  R.AdressePrivee = EntierFacultatif(AFichier, u"ADRPRIVEE") != 0;
  R.EstDelegue = EntierFacultatif(AFichier, u"DELEGUE") != 0;
  R.IdentAuthentifiantKrT = EntierFacultatif(AFichier, u"IAUTH");
  R.IdentAuthentifiantENTKrT = EntierFacultatif(AFichier, u"IAUTHENT");
  R.IdentAuthentifiantCASKrT = EntierFacultatif(AFichier, u"IAUTHCAS");
  // 4294967295 (and anything that does not fit) is no private number.
  if (AFichier.ChampExiste(u"IDPRV")) {
    const Cardinal IdPrv = EntierKrT(AFichier, u"IDPRV", 4294967295u);
    if (IdPrv < 4294967295u) R.IdPrv = IdPrv;
  }
  R.ResponsableTraite = false;
  R.IdentVLT = ResponsableBase(R, CiviliteBase(*T, R.IdentCiviliteKrT));
  T->XiResponsableKrT->Creer(R);
  return 0;
}

}  // namespace qv
