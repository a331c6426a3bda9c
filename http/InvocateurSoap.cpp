/*
 * Turns the bytes of a SOAP request into a call of a registered function, and its result into a
 * response envelope. Dispatcher bounds and parses the request, finds the body's operation element,
 * looks for that operation in FPorts, then hands the element to the operation's function through
 * TArgumentsSoap, whose readers raise on an absent or malformed parameter. A port must be built by
 * Declare, which checks it against the declaration, and passed to Enregistrer before a call can
 * reach it. An ERemotableException from the function is answered here as a fault; other exceptions
 * pass to the caller.
 */
#include "http/InvocateurSoap.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/XMLUtils.h"

namespace qv {

// A text shorter than three characters is compared as it stands, so an empty type gives false and
// raises nothing.
bool EstTypeStructureSoap(StringView AType) { return AType.substr(0, 3) == u"pn:"; }

// Only the value is escaped: the name and the type go into the markup as given, so the caller must
// pass valid XML names.
String ChampSoap(StringView ANom, StringView AType, const String& AValeur) {
  return u"<" + String(ANom) + u" xsi:type=\"" + String(AType) + u"\">" + EchapperTexteXml(AValeur) + u"</" + String(ANom) + u">";
}

QV_RESOURCESTRING(SSoapRequeteTropGrande, u"La requête SOAP dépasse %d octets")
QV_RESOURCESTRING(SSoapEnveloppeInvalide, u"La requête SOAP n'a pas d'enveloppe valide")
QV_RESOURCESTRING(SSoapOperationInconnue, u"Opération SOAP inconnue : %s")
QV_RESOURCESTRING(SSoapPortNonDisponible, u"Le port %s n'est pas encore disponible sur ce serveur")
QV_RESOURCESTRING(SSoapParametreAbsent, u"Paramètre SOAP absent : %s")
QV_RESOURCESTRING(SSoapParametreInvalide, u"Paramètre SOAP invalide : %s")
QV_RESOURCESTRING(SSoapNonDeclare, u"Opération SOAP non déclarée : %s")

namespace {

// Looks at direct children only, skipping nodes that are not elements. An empty name accepts the
// first element; when nothing matches, the null node returned is what callers test with EstNul.
TNoeudXml PremierElement(const TNoeudXml& ANoeud, StringView ANom = {}) {
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement() && (ANom.empty() || E.Nom() == ANom)) return E;
  return {};
}

}  // namespace

// When a parameter is repeated, the first one is taken.
TNoeudXml TArgumentsSoap::Noeud(StringView ANom) const {
  const TNoeudXml N = PremierElement(FOperation, ANom);
  if (N.EstNul()) throw Exception(qv::Texte(SSoapParametreAbsent, {String(ANom)}));
  return N;
}

// Blanks around the value are dropped, but the case counts: " true " is accepted and "True"
// raises.
bool TArgumentsSoap::Booleen(StringView ANom) const {
  const String V(Trim(Texte(ANom)));
  if (V == u"true" || V == u"1") return true;
  if (V == u"false" || V == u"0") return false;
  throw Exception(qv::Texte(SSoapParametreInvalide, {String(ANom)}));
}

// A text that is no number and a number refused by the bounds raise the same message, which names
// the parameter.
Int64 TArgumentsSoap::Entier(StringView ANom, Int64 AMin, Int64 AMax) const {
  Int64 V = 0;
  if (!EssayerEntierDecimal(Trim(Texte(ANom)), V, AMin, AMax)) throw Exception(qv::Texte(SSoapParametreInvalide, {String(ANom)}));
  return V;
}

// A missing parameter raises under its own name from Noeud; a missing field raises as
// "parameter.field", which tells the two cases apart.
String TArgumentsSoap::Champ(StringView ANom, StringView AChamp) const {
  const TNoeudXml N = PremierElement(Noeud(ANom), AChamp);
  if (N.EstNul()) throw Exception(qv::Texte(SSoapParametreAbsent, {String(ANom) + u"." + String(AChamp)}));
  return N.Texte();
}

TPortSoap TPortSoap::Declare(StringView ASuffixe, std::vector<std::pair<String, TExecution>> AExecutions) {
  const TPortAdministration* Declaration = PortAdministration(ASuffixe);
  if (!Declaration) throw Exception(qv::Texte(SSoapNonDeclare, {String(u"Port") + String(ASuffixe)}));
  TPortSoap Port{Declaration->Interface, Declaration->Suffixe, {}};
  for (auto& [Nom, Execution] : AExecutions) {
    const TOperationSoapDeclaree* O = Declaration->Operation(Nom);
    if (!O) throw Exception(qv::Texte(SSoapNonDeclare, {Declaration->Interface + u"." + Nom}));
    // The function is moved out of the list, which Declare received by value. A declared operation
    // given no function is simply not in the port's table.
    TOperationSoap Op{Nom, {}, O->TypeResultat, std::move(Execution)};
    for (const TParametreSoapDeclare& P : O->Parametres) Op.Parametres.push_back(P.Nom);
    Port.Operations.push_back(std::move(Op));
  }
  return Port;
}

// Replacement keeps the port's rank in FPorts. The rank matters when the action gives no
// namespace: the first port that has the operation is then taken.
void TInvocateurSoap::Enregistrer(TPortSoap APort) {
  for (TPortSoap& P : FPorts)
    if (P.Espace() == APort.Espace()) {
      P = std::move(APort);
      return;
    }
  FPorts.push_back(std::move(APort));
}

std::string TInvocateurSoap::Dispatcher(const String&, const String& AAction, const TBytes& ARequete, bool ASoap12) {
  // The size is checked before the parser sees a single byte.
  if (ARequete.size() > CTailleMaxRequeteSoap)
    throw Exception(Texte(SSoapRequeteTropGrande, {static_cast<Integer>(CTailleMaxRequeteSoap)}));
  const TDocumentXml Document = TDocumentXml::Analyser(
      std::string_view(reinterpret_cast<const char*>(ARequete.data()), ARequete.size()), CTailleMaxRequeteSoap);
  const TNoeudXml Racine = Document.Racine();
  // Each failed step gives a null node that the next one carries on, so the single test on Appel
  // covers a wrong root, a missing body and an empty body.
  const TNoeudXml Corps = Racine.Nom() == u"Envelope" ? PremierElement(Racine, u"Body") : TNoeudXml();
  const TNoeudXml Appel = Corps.EstNul() ? TNoeudXml() : PremierElement(Corps);
  if (Appel.EstNul()) throw Exception(Texte(SSoapEnveloppeInvalide));
  const String Operation = Appel.Nom();

  // The action names the port's namespace and the operation.
  String Action(Trim(AAction));
  // The action may arrive in quotes. The size test keeps a lone quote from counting as both the
  // opening and the closing one.
  if (Action.size() >= 2 && Action.front() == u'"' && Action.back() == u'"') Action = Action.substr(1, Action.size() - 2);
  const size_t Diese = Action.find(u'#');
  // Without "#" the namespace stays empty and every port is a candidate. The action supplies only
  // the namespace; the operation's name is that of the body's element.
  const String Espace = Diese == String::npos ? String() : Action.substr(0, Diese);
  const TPortSoap* Port = nullptr;
  const TOperationSoap* Op = nullptr;
  for (const TPortSoap& P : FPorts) {
    if (!Espace.empty() && P.Espace() != Espace) continue;
    for (const TOperationSoap& O : P.Operations)
      if (O.Nom == Operation) {
        // Port and Op point into FPorts, so the table must not change before the response is
        // built.
        Port = &P;
        Op = &O;
        break;
      }
    if (Op) break;
  }
  if (!Op) {
    // A namespace that the administration declares gets the message naming its port; otherwise the
    // operation is reported as unknown.
    for (const TPortAdministration& A : PortsAdministration())
      if (!Espace.empty() && Espace == A.Espace()) throw Exception(Texte(SSoapPortNonDisponible, {u"Port" + A.Suffixe}));
    throw Exception(Texte(SSoapOperationInconnue, {Operation}));
  }
  String Resultat;
  try {
    Resultat = Op->Executer(TArgumentsSoap(Appel));
  } catch (const ERemotableException& E) {
    if (!ASoap12) return StringVersUtf8(TTraitementRequeteSoap::FauteSoap(E.Message(), DetailFauteSoap(E)));
    // A SOAP 1.2 client reads its fault in its own version: code, reason and detail.
    const String Env = u"http://www.w3.org/2003/05/soap-envelope";
    return StringVersUtf8(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + Env +
                          u"\"><SOAP-ENV:Body><SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver</SOAP-ENV:Value>"
                          u"</SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"fr\">" +
                          EchapperTexteXml(E.Message()) + u"</SOAP-ENV:Text></SOAP-ENV:Reason><SOAP-ENV:Detail>" + DetailFauteSoap(E) +
                          u"</SOAP-ENV:Detail></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
  }

  // The envelope and encoding namespaces must both belong to the version of the request, or the
  // client would not recognise the response.
  const String Env = ASoap12 ? u"http://www.w3.org/2003/05/soap-envelope" : u"http://schemas.xmlsoap.org/soap/envelope/";
  const String Enc = ASoap12 ? u"http://www.w3.org/2003/05/soap-encoding" : u"http://schemas.xmlsoap.org/soap/encoding/";
  // Operation needs no escaping here: it was found equal to a registered operation's name.
  String R = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + Env +
             u"\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             u"xmlns:SOAP-ENC=\"" +
             Enc + u"\"><SOAP-ENV:Body SOAP-ENV:encodingStyle=\"" + Enc + u"\"><NS1:" + Operation + u"Response xmlns:NS1=\"" +
             EchapperTexteXml(Port->Espace()) + u"\">";
  // For a procedure the result is dropped and no return element is written. A structured result is
  // markup already, and escaping it would turn its elements into plain text.
  if (!Op->TypeResultat.empty())
    R += u"<return xsi:type=\"" + Op->TypeResultat + u"\">" +
         (EstTypeStructureSoap(Op->TypeResultat) ? Resultat : EchapperTexteXml(Resultat)) + u"</return>";
  R += u"</NS1:" + Operation + u"Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return StringVersUtf8(R);
}

}  // namespace qv
