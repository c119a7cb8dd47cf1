/*
 * Flattens a façade call into one list and sends it through `rpccall` when deferred, otherwise
 * through `call`.
 */
#include "service/action/Facade.h"

#include "service/rtmfp/RtmfpConnection.h"

void Facade::request(const char* action, std::initializer_list<Argument> arguments, const OnAnswer& success,
                     const OnError& error, Mode mode) {
    // Module and action must come first: the connection finds both by position.
    Values params{module, action};
    for (const Argument& argument : arguments)
        params.push_back(argument.value);
    if (mode == Mode::Deferred)
        connection.rpccall(std::move(params), success, error);
    else
        connection.call(std::move(params), success, error, mode == Mode::Covered);
}
